#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Touch.h"
#include "game/cook/Act.h"

#include <vector>

namespace game {

class CookServices;

/// How a list of acts begins and ends.
struct Pacing {
    engine::Seconds startAfter = 0.5s;
    engine::Seconds endAfter = 0.5s;
    bool cheer = true; ///< `clearScene` at the end, or else `nextScene`.
};

/// Plays a step's acts one after another, and then ends the scene. Each act gets a scope that is cleared when it
/// finishes, so nothing listens during the pause between two acts, and no act hears the touches of another.
class ActRunner {
public:
    explicit ActRunner(CookServices& cook) : _cook(cook) {}

    void play(std::vector<Act> acts, Pacing pacing);
    /// Drops the acts and all that they have pending.
    void stop();
    /// The act that is armed and waits for the player; empty between acts.
    [[nodiscard]] std::string_view nowAct() const { return _armed ? _acts[_next - 1].name : ""; }

    // What follows is for the acts.

    [[nodiscard]] CookServices& cook() const { return _cook; }
    /// Lasts until the act finishes.
    [[nodiscard]] engine::Scope& scope() { return _actScope; }
    /// Lasts until the step is destroyed: for what goes on moving after the act.
    [[nodiscard]] engine::Scope& stepScope() { return _stepScope; }

    /// Hears the touches that begin on the target, which is made touchable, from their beginning on; with no target,
    /// those of the whole stage. The act's touch sound follows each beginning.
    void listen(engine::DisplayObject* target, std::function<void(const engine::Touch&)> listener);
    /// Ends the act. The next one takes its turn after the act's pause.
    void finish();

private:
    void nextAct();
    void arm();

    CookServices& _cook;
    std::vector<Act> _acts;
    std::size_t _next = 0;
    bool _armed = false;
    Pacing _pacing;
    engine::Scope _actScope;
    engine::Scope _stepScope;
};

} // namespace game
