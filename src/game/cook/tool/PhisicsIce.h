#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/cook/tool/PhisicsWhisk.h"

namespace game {

/// The ice in a cup: cubes that fall in and settle on each other. Its space is the step's and its pictures the cup's.
/// Once the cup is first moved the cubes freeze where they are, in mid-fall or not, and move with it.
class PhisicsIce : public engine::Sprite {
public:
    /// The cup's corner in the step.
    static constexpr engine::Point WALL{285, 492};
    static constexpr float BLOCK_SIZE = 50;
    static constexpr float GRAVITY = 2000;

    PhisicsIce();

    /// Sets a new space going, its walls where the cup stands at rest.
    void init();
    /// Drops a cube from above the rim.
    void add(const engine::Texture& texture);
    /// Freezes the space the first time, and then shifts everything in it.
    void move(engine::Point offset);
    /// Puts everything back where it froze.
    void restore();
    void destroy();

    [[nodiscard]] const PhisicsWhisk& phisics() const { return *_phisics; }

private:
    std::optional<PhisicsWhisk> _phisics;
    std::vector<engine::Image*> _cubes;
    std::size_t _next = 0;
    std::optional<PhisicsWhisk::Places> _posArr;
};

} // namespace game
