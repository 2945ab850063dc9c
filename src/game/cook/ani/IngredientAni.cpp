/*
 * Gives each ingredient a clean start and passes its rig's signals on to the virtual hooks. Timers
 * and signals live in `_scope`, touches in `_touches`, so touches can be dropped while timers run
 * on.
 */
#include "game/cook/ani/IngredientAni.h"

#include "engine/motion/Tween.h"
#include "game/cook/Gestures.h"
#include "game/manager/AniMgr.h"

namespace game {

IngredientAni::IngredientAni(std::string_view armature) : RigView(AniMgr::getInstance().getFactoryCook(), armature) {}

void IngredientAni::destroy() {
    stopHearing();
    RigView::destroy();
}

void IngredientAni::start(CallBackFunc report) {
    // Without this, a second `init` would hear every take's end twice.
    stopHearing();
    _report = std::move(report);
    _frm = 0;
    // Must come before the pose is reset, or an unfinished tween could move the rig away again.
    engine::killTweensOf(rig());
    rig().setPosition(0, 0);
    rig().setRotation(0);
    rig().setAlpha(1);
    setAlpha(1);
    setVisible(true);
    rig().setOnClock(true);
    _scope.on(rig().completed, [this](std::string_view /*take*/) { onTakeEnded(); });
    _scope.on(rig().frameEvent, [this](std::string_view label) { onMoment(label); });
}

void IngredientAni::playTake(int take) {
    _frm = take;
    ani("a" + std::to_string(take));
}

void IngredientAni::stopHearing() {
    _scope.clear();
    _touches.clear();
    rig().setOnClock(false);
}

void IngredientAni::listen(std::function<void(const engine::Touch&)> listener, bool underWay) {
    setTouchable(true);
    _touches.on(touched, underWay ? std::move(listener) : wholeTouches(std::move(listener)));
}

} // namespace game
