/*
 * Takes a hand mixer from its entrance through a downward stroke and a tap to a run that goes on
 * by itself. Touches are heard only after the entrance, and _lowered decides whether a new touch
 * drags the mixer or switches it on. Listeners sit in _touches and timed work in _scope, so
 * switching on ends the input without touching the timers. The progress bar, not a local counter,
 * decides when whisking is over.
 */
#include "game/cook/tool/WhiskerObj.h"

#include "engine/display/Touch.h"
#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/CookServices.h"
#include "game/cook/Gestures.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int WHISK_TOTAL = 100;
/// Raised, and lowered into the bowl.
constexpr int S_ROT = 46;
constexpr int E_ROT = 0;
constexpr Seconds TICK_TIME = 0.03s;

} // namespace

// The initialisers of the beaters and the switch use _whiskSp, so it must stay declared before
// them in the class.
WhiskerObj::WhiskerObj(CookServices& cook)
    : _cook(cook), _whiskSp(add<Sprite>()),
      _beaters(addAt<Clip>(*_whiskSp, {20, 115}, Assets::getAtlasFurther2().textures("whiskTool"))),
      _switch(untouchable(addAt<Clip>(*_whiskSp, {-7, 30}, Assets::getAtlasFurther2().textures("whiskBtn")))),
      _arrow(addProp(*this, Assets::getAtlasCook(), "dirArrow", {-70, -30})) {
    const auto* body = _whiskSp->add<Clip>(Assets::getAtlasFurther2().textures("whiskMachine"));
    // The mixer turns about a point near the lower right of its body: a body of 100 by 200 would
    // get its pivot at 80, 170.
    _whiskSp->setPivot({body->width() * 0.8F, body->height() * 0.85F});
    setVisible(false);
}

void WhiskerObj::init(CallBackFunc report) {
    // Clearing first drops the timers and listeners of an unfinished run, so init can be called
    // again at any stage.
    destroy();
    _report = std::move(report);
    setVisible(true);
    setTouchable(true);
    _cook.progressObj().initBar(WHISK_TOTAL);
    _lowered = false;
    _whiskCnt = 0;
    _arrow->setVisible(false);
    _beaters->setCurrentFrame(0);
    _switch->setCurrentFrame(0);
    showAt(*_whiskSp, {});
    _whiskSp->setRotation(radians(S_ROT));
    tweenFrom(_scope, *_whiskSp, ENTRANCE_TIME, {.x = 300});
    _scope.after(ENTRANCE_TIME, [this] {
        _arrow->setVisible(true);
        _touches.on(touched, wholeTouches([this](const Touch& touch) { hear(touch); }));
    });
}

void WhiskerObj::destroy() {
    _scope.clear();
    _touches.clear();
    setVisible(false);
}

void WhiskerObj::hear(const Touch& touch) {
    if (touch.began()) {
        playSound(SOUND_TOUCH);
        if (_lowered) {
            switchOn();
            return;
        }
        // Every stroke counts from the raised position, so a stroke that was let go too early
        // gives nothing to the next one. The tween that swings the mixer back up is ended below,
        // or it would pull against the finger.
        _distance = 0;
        _arrow->setVisible(false);
        killTweensOf(*_whiskSp);
    } else if (_lowered) {
        // The rest of the stroke that lowered the mixer is ignored, so its release neither raises
        // the mixer nor switches it on; that takes a new touch.
        return;
    } else if (touch.moved()) {
        lower(touch.movement().y);
    } else {
        tweenTo(_scope, *_whiskSp, 0.1s, {.rotation = radians(S_ROT)});
    }
}

void WhiskerObj::lower(float drop) {
    if (drop > 0 && _distance > E_ROT - S_ROT) {
        // The distance is a whole number of degrees, and the cast cuts the fraction: from -10, a
        // drop of 2.7 gives -12 and a rotation of 34. From -40, a drop of 10 gives -50, which is
        // held at -46, so the rotation ends at exactly 0. Upward movement changes nothing.
        _distance = static_cast<int>(static_cast<float>(_distance) - drop);
        if (_distance <= E_ROT - S_ROT) {
            _distance = E_ROT - S_ROT;
            _lowered = true;
            _cook.showTouchGuide({position() + Point{-140, -130}});
        }
    }
    _whiskSp->setRotation(radians(static_cast<float>(S_ROT + _distance)));
}

void WhiskerObj::switchOn() {
    _touches.clear();
    _cook.hideTouchGuide();
    _switch->setCurrentFrame(1);
    playSound(SOUND_GRIND_START);
    for (const Effect loop : {SOUND_GRIND_ING, SOUND_DOUGH_MIXER_IRON, SOUND_DOUGH_MIX_HIGH})
        _cook.playSound(loop, SoundMgr::RUNNING);
    whisk();
}

void WhiskerObj::whisk() {
    // Frame 0 is the beaters at rest; while they run, frames 1 and 2 take turns.
    _beaters->setCurrentFrame(_beaters->currentFrame() == 1 ? 2 : 1);
    ++_whiskCnt;
    _report();
    // The next tick is armed only while the bar is not full, so the chain ends by itself.
    if (!_cook.progressObj().incBar()) {
        _scope.after(TICK_TIME, [this] { whisk(); });
        return;
    }
    _cook.progressObj().clearEff();
    _cook.stopSound(true);
    playSound(SOUND_GRIND_END);
    _switch->setCurrentFrame(0);
    _beaters->setCurrentFrame(0);
    // This comes last, when the sounds and frames are already settled, because the receiver may
    // move on to the next step.
    _report.finished();
}

} // namespace game
