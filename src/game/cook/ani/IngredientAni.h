#pragma once

#include "engine/core/Scope.h"
#include "game/cook/CallBackFunc.h"
#include "game/objects/ani/RigView.h"

namespace game {

/// An ingredient that the player works on, drawn by a rig of the cooking set. It plays takes named "a" and a
/// number, hears when they end and the moments that they mark, and reports to its step. It is built hidden; `init`
/// of each kind sets it up afresh, and `destroy` ends all that it has pending.
class IngredientAni : public RigView {
public:
    void destroy();

protected:
    explicit IngredientAni(std::string_view armature);

    /// Shows it and begins to hear its takes' ends and moments, reporting from now on to that target.
    void start(CallBackFunc report);
    /// Plays the take of that number from its start.
    void playTake(int take);
    /// Takes it off the clock and stops hearing it and its touches; it stays in view.
    void stopHearing();
    /// Hears the touches that begin on the rig's drawing; with `underWay`, also the rest of one that began on it
    /// before it listened.
    void listen(std::function<void(const engine::Touch&)> listener, bool underWay = false);
    void ignoreTouches() { _touches.clear(); }

    [[nodiscard]] engine::Armature& rig() const { return armature(); }

    CallBackFunc _report;
    /// The take last started, or the stage reached.
    int _frm = 0;
    /// Lasts until the next `init` or `destroy`.
    engine::Scope _scope;

private:
    virtual void onTakeEnded() {}
    virtual void onMoment(std::string_view /*label*/) {}

    engine::Scope _touches;
};

} // namespace game
