/*
 * Serves a drink in three acts: ice, moving the cup, and pouring. Both taps work through
 * holdTap(), which keeps _pressFlag and the held-frame count _cnt and calls back on press, on
 * release and on each held frame. The ice act turns that count into cubes and the pouring act
 * turns it into a fill level. Between them the cup is dragged in front of the machine and put back
 * to its place in the child order.
 */
#include "game/cook/step/ActDrink.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "engine/display/Touch.h"
#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/ActRunner.h"
#include "game/cook/Gestures.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/cook/tool/DrinkObj.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

#include <array>

namespace game {

using namespace engine;

namespace {

constexpr Point CUP_HOME{285, 492};
constexpr int ICE_SCORE = 4;
constexpr int FRAMES_A_CUBE = 10;
constexpr int DRINK_BAR = 100;
constexpr std::array ICE_FALLS{SOUND_ICE_FALL0, SOUND_ICE_FALL1, SOUND_ICE_FALL2, SOUND_ICE_FALL3};

const TextureAtlas& atlas() {
    return Assets::getAtlasFurther3();
}

} // namespace

// Members are initialised in the order of their declaration, so the machine is added first, then
// the cup, then the taps. Putting the cup back at index 1 relies on this order.
ActDrink::ActDrink(CookServices& cook)
    : CookStep(cook), _drinkMachine(untouchable(addCentred(*this, {240, 565}, atlas().texture("drinkMachine0000")))),
      _drinkObj(addAt<DrinkObj>(*this, CUP_HOME)),
      _drinkTap(untouchable(addAt<Clip>(*this, {70, 308}, atlas().textures("drinkTap")))),
      _iceTap(untouchable(addAt<Clip>(*this, {300, 308}, atlas().textures("iceTap")))) {
    _drinkObj->setTouchable(false);
}

void ActDrink::init(int kind) {
    // A kind outside the range from RED to BLUE falls back to RED, so the tap's frame and the cup
    // agree on a known drink.
    const int known = kind >= DrinkObj::RED && kind <= DrinkObj::BLUE ? kind : DrinkObj::RED;
    _drinkTap->setCurrentFrame(known);
    // A slide left from an earlier run would pull the cup away again, so it is cancelled before
    // the cup is put home.
    killTweensOf(*_drinkObj);
    _drinkObj->setPosition(CUP_HOME);
    addChildAt(_drinkObj->shared_from_this(), 1);
    _drinkObj->init(known);
    play({pourIce(), moveCup(), pourDrink()}, {.endAfter = 1s});
}

void ActDrink::destroy() {
    CookStep::destroy();
    _drinkObj->destroy();
    _drinkObj->setTouchable(false);
    _drinkTap->setTouchable(false);
    _iceTap->setTouchable(false);
}

void ActDrink::holdTap(ActRunner& runner, Clip* tap, Point hintAt, std::function<void(bool)> onHold,
                       std::function<void()> eachHeldFrame) {
    // Flag and count are shared by both taps, so each act starts them afresh; a flag left set by
    // the ice tap would make the drink pour untouched.
    _pressFlag = false;
    _cnt = 0;
    _cook.showTouchGuide({hintAt});
    runner.listen(tap, wholeTouches([this, hintAt, onHold = std::move(onHold)](const Touch& touch) {
                      if (touch.moved())
                          return;
                      // Moves were dropped above, so what is left is a press or its end, and
                      // anything but a beginning releases the tap.
                      _pressFlag = touch.began();
                      if (_pressFlag)
                          _cook.hideTouchGuide();
                      else
                          _cook.showTouchGuide({hintAt});
                      onHold(_pressFlag);
                  }));
    runner.scope().eachFrame([this, eachHeldFrame = std::move(eachHeldFrame)] {
        if (_pressFlag) {
            // Counting comes before the callback, which therefore sees 1 on the first held frame.
            // Letting go pauses the count without resetting it: 6 frames and then 4 more reach 10.
            ++_cnt;
            eachHeldFrame();
        }
    });
}

Act ActDrink::pourIce() {
    return {"ice", [this](ActRunner& runner) {
                _cook.progressObj().initScore(ICE_SCORE);
                holdTap(
                    runner, _iceTap, {370, 330}, [](bool) {},
                    [this, &runner] {
                        // A cube falls on held frames 10, 20, 30 and 40, and the fourth completes
                        // the score and the act.
                        if (_cnt % FRAMES_A_CUBE != 0)
                            return;
                        _drinkObj->addIce();
                        playSound(ICE_FALLS.at(static_cast<std::size_t>(runtime().random().below(ICE_FALLS.size()))));
                        if (_cook.progressObj().incScore(false)) {
                            _cook.progressObj().clearEff();
                            runner.finish();
                        }
                    });
            }};
}

Act ActDrink::moveCup() {
    // Shared by a successful and a missed drag, because both have to undo the move to the front
    // made on grabbing.
    const auto putDown = [this] {
        addChildAt(_drinkObj->shared_from_this(), 1);
        playSound(SOUND_PUTDOWN_CUP);
    };
    const Drag how{.prop = _drinkObj,
                   .home = CUP_HOME,
                   .arrived = leftOf(120),
                   .hint = {{270, 600}, 180},
                   .hintAgain = false,
                   .onGrab = [this] { bringToFront(*_drinkObj); },
                   .onMove =
                       [this](Point movement) {
                           _drinkObj->phisicMove(movement);
                           // Limits how high the cup can be lifted: a y of 300 becomes 350, while
                           // 400 stays.
                           _drinkObj->setY(std::max(_drinkObj->y(), 350.0F));
                       },
                   .onMiss =
                       [this, putDown] {
                           putDown();
                           _drinkObj->restore();
                       }};
    return drag("move", how, [this, putDown] {
        putDown();
        tweenTo(_scope, *_drinkObj, 0.1s, {.x = 50, .y = CUP_HOME.y});
    });
}

Act ActDrink::pourDrink() {
    return {"drink", [this](ActRunner& runner) {
                _cook.progressObj().init(DRINK_BAR);
                const auto hold = [this](bool held) {
                    // The running sound is stopped on both press and release, before the next
                    // sound starts, so that it neither doubles nor goes on after the tap is let
                    // go.
                    _cook.stopSound(true);
                    if (held) {
                        _drinkObj->startDrink();
                        _cook.playSound(SOUND_DRINK_ING, SoundMgr::RUNNING);
                        _cook.playSound(SOUND_DRINK_START);
                    } else {
                        _drinkObj->stopDrink();
                        _cook.playSound(SOUND_DRINK_END);
                    }
                };
                holdTap(runner, _drinkTap, {140, 330}, hold, [this, &runner] {
                    // The level is the total so far, not a step: held frame 50 passes 0.5 and
                    // frame 100 passes 1.
                    _drinkObj->addDrink(static_cast<float>(_cnt) / DRINK_BAR);
                    if (!_cook.progressObj().incBar())
                        return;
                    // The finger is still on the tap when the bar fills, so the work of a release
                    // is done here before the act finishes.
                    _cook.progressObj().clearEff();
                    _cook.stopSound(true);
                    _cook.playSound(SOUND_DRINK_END);
                    _drinkObj->stopDrink();
                    runner.finish();
                });
            }};
}

} // namespace game
