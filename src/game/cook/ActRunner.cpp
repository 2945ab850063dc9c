/*
 * Steps through a list of acts by timers: an act is prepared, slides its prop in if it has an
 * entrance, is armed, and ends when it calls `finish`, which schedules the next. While an act is
 * on, `_next` already stands one past it, so `_acts[_next - 1]` is the current one.
 */
#include "game/cook/ActRunner.h"

#include "engine/Runtime.h"
#include "game/cook/CookServices.h"
#include "game/cook/Gestures.h"
#include "game/cook/Props.h"
#include "game/manager/SoundMgr.h"

#include <utility>

namespace game {

void ActRunner::play(std::vector<Act> acts, Pacing pacing) {
    stop();
    _acts = std::move(acts);
    _next = 0;
    _pacing = pacing;
    _stepScope.after(pacing.startAfter, [this] { nextAct(); });
}

void ActRunner::stop() {
    _armed = false;
    _actScope.clear();
    _stepScope.clear();
}

void ActRunner::listen(engine::DisplayObject* target, std::function<void(const engine::Touch&)> listener) {
    if (target)
        target->setTouchable(true);
    const auto& touched = target ? target->touched : engine::runtime().stage().touched;
    // A finger that is still down from the act before starts nothing here.
    _actScope.on(touched, wholeTouches([listener = std::move(listener),
                                        sound = _acts[_next - 1].touchSound](const engine::Touch& touch) {
                     listener(touch);
                     if (touch.began() && sound)
                         playSound(*sound);
                 }));
}

void ActRunner::finish() {
    // Only an armed act can finish, so a second call within the same act schedules nothing and no
    // act is skipped.
    if (!std::exchange(_armed, false))
        return;
    _actScope.clear();
    _stepScope.after(_acts[_next - 1].pause, [this] { nextAct(); });
}

void ActRunner::nextAct() {
    // The last act's own pause comes before `endAfter`: with 0.2s and 0.5s the scene ends 0.7s
    // after `finish`.
    if (_next == _acts.size()) {
        _stepScope.after(_pacing.endAfter, [this] { _pacing.cheer ? _cook.clearScene() : _cook.nextScene(); });
        return;
    }
    const Act& act = _acts[_next++];
    if (act.prepare)
        act.prepare();
    if (!act.entrance) {
        arm();
        return;
    }
    slideIn(_stepScope, *act.entrance->prop, act.entrance->to, act.entrance->ease);
    _actScope.after(ENTRANCE_TIME, [this] { arm(); });
}

void ActRunner::arm() {
    _armed = true;
    _acts[_next - 1].arm(*this);
}

} // namespace game
