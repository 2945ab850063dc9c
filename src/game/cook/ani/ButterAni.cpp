/*
 * Leads the butter from its slide onto the board to its fading out. `init` plays take 1, whose end
 * shows the arrow and arms `_touchFlag`; the stroke then plays the next take, and the end of that
 * one starts the fade. Marked moments within the takes give the sounds and the bare report.
 */
#include "game/cook/ani/ButterAni.h"

#include "engine/display/Touch.h"
#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/Props.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

/// A single move must go further down than this.
constexpr float LEAST_CUT = 2;

} // namespace

ButterAni::ButterAni()
    : IngredientAni("butter"),
      _arrow(untouchable(addAt<Clip>(*this, {-130, -120}, Assets::getAtlasCook().textures("dirArrow")))) {}

void ButterAni::init(CallBackFunc report) {
    start(std::move(report));
    _touchFlag = false;
    _arrow->setVisible(false);
    playTake(1);
    tweenFrom(_scope, rig(), ENTRANCE_TIME, {.x = 300});
    _scope.after(ENTRANCE_TIME, [this] { listen([this](const Touch& touch) { hear(touch); }); });
}

void ButterAni::ani() {
    playTake(_frm + 1);
}

void ButterAni::hear(const Touch& touch) {
    // The movement is that of one move, not of the whole drag: three moves of 2 each cut nothing,
    // a single one of 3 does. The flag goes down at once, so one drag can't start a second take.
    if (touch.moved() && _touchFlag && touch.movement().y > LEAST_CUT) {
        _touchFlag = false;
        _arrow->setVisible(false);
        ani();
    }
}

void ButterAni::onTakeEnded() {
    if (_frm == 1) {
        _arrow->setVisible(true);
        _touchFlag = true;
        return;
    }
    ignoreTouches();
    tweenTo(_scope, *this, 0.5s, {.alpha = 0});
    // Both the fade and this removal hang on `_scope`, so a new `init` in between cancels them.
    _scope.after(0.5s, [this] { destroy(); });
    _report.finished();
}

void ButterAni::onMoment(std::string_view label) {
    if (label == "cut") {
        playSound(SOUND_HOOK_IN);
    } else if (label == "appear") {
        _report();
        playSound(SOUND_MAT_PUTDOWN);
    }
}

} // namespace game
