#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Time.h"
#include "game/cook/tool/PhisicsWhisk.h"

#include <functional>

namespace game {

class ChangeObj;

/// How a piece lies in a vessel: a regular polygon on two radii, as heavy as its mass.
struct RoastShape {
    float mass = 2;
    float xRadius = 25;
    float yRadius = 55;
    int edges = 16;
    bool allowRotation = true;
};

/// The pieces that roast in a grill or a pan: they lie loose on the vessel's physics and turn from raw to roasted by
/// ticks, one at once and then one at each interval, until the total is reached. The vessel says what else a tick
/// does.
class Roaster {
public:
    /// The pieces of each group, built once by the vessel, which owns them.
    Roaster(PhisicsWhisk::Walls walls, std::vector<std::vector<ChangeObj*>> groups, engine::Seconds interval);

    /// Lays every piece of the group in, raw, near the middle of the vessel.
    void add(std::size_t group, const RoastShape& shape);
    void show(bool visible);
    /// Sets a seasoning's opacity on every piece.
    void season(std::size_t layer, float alpha);

    /// `last` runs as the final tick begins, and `ticked` after each tick with its number, counted from 1.
    void start(int total, std::function<void()> last, std::function<void(int count)> ticked);
    /// One tick more, unless the roast is done.
    void tick();
    /// Cancels the tick that is due.
    void stop();
    /// Takes the pieces out of the vessel.
    void clear();
    void destroy();

    [[nodiscard]] PhisicsWhisk& phisics() { return _phisics; }
    [[nodiscard]] const PhisicsWhisk& phisics() const { return _phisics; }
    /// The first piece in the vessel that lies on a stage point.
    [[nodiscard]] bool onPiece(engine::Point onStage) const;

private:
    void tickAndRearm();

    PhisicsWhisk _phisics;
    std::vector<std::vector<ChangeObj*>> _groups;
    std::vector<ChangeObj*> _vRoast;
    engine::Seconds _interval;
    int _roastTotal = 0;
    int _roastCnt = 0;
    std::function<void()> _last;
    std::function<void(int)> _ticked;
    engine::Scope _ticking;
};

} // namespace game
