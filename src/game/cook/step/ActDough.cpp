/*
 * Rolls out three sheets of dough, each an act made by roll(). Two paths run side by side: touches
 * reach follow(), which gathers movement, moves the pin and advances the dough through spread(),
 * while a frame callback lets readStroke() decide the direction of the stroke. They share
 * _touchCnt and _moved, so a touch has to begin before a stroke can be read. The pin's fades live
 * in their own scope, _pin, and can be replaced without disturbing the dough's entrance.
 */
#include "game/cook/step/ActDough.h"

#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/cook/material/ChangeObj.h"
#include "game/util/Layout.h"

#include <cmath>
#include <numbers>

namespace game {

using namespace engine;

namespace {

constexpr Text LINE{.ko = "만두피를\n만들자.", .en = "Let's make\n dumpling skin.", .ja = "餃子の肌を作りましょう."};
constexpr Point HOME{240, 535};
constexpr int ROLLS = 3;
/// Moves in a roll: the first ones spread the lump, the rest turn it into a sheet.
constexpr int TOTAL_BAR = 90;
constexpr int SPREAD_MOVES = 30;
constexpr float LUMP_SCALE = 0.7F;
/// The stroke is read from what the finger did in its first frames.
constexpr int READING_FRAMES = 3;
// Has to be above READING_FRAMES, since it marks a stroke already read and stops the frame count.
constexpr int READ = 4;
const float DIAGONAL = std::numbers::sqrt2_v<float> / 2;

} // namespace

ActDough::ActDough(CookServices& cook) : CookStep(cook) {
    untouchable(addCentred(*this, {240, 545}, Assets::getAtlasCook().texture("woodBoard0000")));
    _dough = add<ChangeObj>(Assets::getAtlasFurther1().textures("woodDough"));
    _dough->setPosition(HOME);
    _bat = untouchable(addCentred(*this, HOME, Assets::getAtlasFurther1().texture("woodBat0000")));
    _guide = untouchable(addCentred(*this, HOME, Assets::getAtlasCook().texture("shakeArrow0000")));
    _guide->setRotation(radians(90));
}

void ActDough::init(int /*arg*/) {
    _cook.progressObj().initScore(ROLLS);
    _cook.showBubble(LINE);
    _bat->setVisible(false);
    _guide->setVisible(false);
    play({roll(), roll(), roll()}, {.startAfter = 0.3s});
}

void ActDough::destroy() {
    CookStep::destroy();
    _pin.clear();
    _dough->destroy();
}

Act ActDough::roll() {
    const auto arm = [this](ActRunner& runner) {
        _cook.progressObj().initBar(TOTAL_BAR);
        _spinCnt = 0;
        _touchCnt = -1;
        // The roll before may still be fading the pin out, so that fade is cancelled before the
        // alpha is set to 0.
        _pin.clear();
        _bat->setVisible(true);
        _bat->setAlpha(0);
        _dough->init();
        _dough->setScale(LUMP_SCALE);
        // The guide is also a gate: follow() ignores moves while it is visible, so a finger still
        // down from the last roll does nothing until a new touch begins.
        _guide->setVisible(true);
        _dough->setY(HOME.y - 100);
        tweenTo(runner.stepScope(), *_dough, 0.3s, {.y = HOME.y, .ease = Ease::BackOut});
        runner.scope().after(ENTRANCE_TIME, [this, &runner] {
            runner.scope().eachFrame([this] { readStroke(); });
            runner.listen(_dough, [this, &runner](const Touch& touch) { follow(runner, touch); });
        });
    };
    return {"roll", arm};
}

void ActDough::follow(ActRunner& runner, const Touch& touch) {
    if (touch.began()) {
        _guide->setVisible(false);
        _touchCnt = 0;
        _moved = {};
        // The pin goes on fading from the touch before, until this one's stroke is read.
        _bat->setPosition(HOME);
        _bat->setRotation(0);
    } else if (touch.ended()) {
        _touchCnt = -1;
        tweenTo(_pin, *_bat, 0.1s, {.alpha = 0});
    } else if (touch.moved() && !_guide->visible()) {
        // Until the stroke is known the moves are summed for the reading and the pin stays put.
        // They still count towards the dough.
        if (_touchCnt == READ)
            rollPin(touch.movement());
        else
            _moved = _moved + touch.movement();
        spread(runner);
    }
}

void ActDough::spread(ActRunner& runner) {
    ++_spinCnt;
    // Moves 1 to 29 each add 0.01 to the scale, from 0.7 to 0.99. Moves 30 to 89 are 60 steps of
    // 1/60 and complete the overlap.
    if (_spinCnt < SPREAD_MOVES)
        _dough->setScale(_dough->scaleX() + (1 - LUMP_SCALE) / SPREAD_MOVES);
    else if (_spinCnt < TOTAL_BAR)
        _dough->overlap(1.0F / (TOTAL_BAR - SPREAD_MOVES));
    // Sounds at moves 1, 31 and 61 of a roll.
    if (_spinCnt % SPREAD_MOVES == 1)
        _cook.soundWhisk();
    if (_cook.progressObj().incBar())
        _cook.progressObj().incScore();
    // The test is for equality, so later moves cannot finish the same act again.
    if (_spinCnt == TOTAL_BAR) {
        _pin.clear();
        tweenTo(_pin, *_bat, 0.5s, {.alpha = 0});
        runner.finish();
    }
}

void ActDough::readStroke() {
    // A touch sets the count to 0; two frames raise it to 1 and 2, and the third goes on to the
    // reading. A touch that ends sooner sets it to -1 and is never read.
    if (_touchCnt < 0 || _touchCnt >= READ || ++_touchCnt < READING_FRAMES)
        return;
    _touchCnt = READ;
    const float across = std::abs(_moved.x);
    const float down = std::abs(_moved.y);
    struct Reading {
        Stroke stroke;
        float degrees;
    };
    // One axis wins when it is more than three times the other: (10, -40) is vertical because 40 >
    // 30. Otherwise the signs decide, with y growing downwards: (10, -12) has a negative product
    // and rises. A finger that hardly moved falls through to vertical.
    const Reading reading = down > 3 * across                                   ? Reading{Stroke::Vertical, 0}
                            : across > 3 * down                                 ? Reading{Stroke::Horizontal, 90}
                            : across > 1 && down > 1 && _moved.x * _moved.y < 0 ? Reading{Stroke::Rising, 45}
                            : across > 1 && down > 1 && _moved.x * _moved.y > 0 ? Reading{Stroke::Falling, -45}
                                                                                : Reading{Stroke::Vertical, 0};
    _stroke = reading.stroke;
    _bat->setRotation(radians(reading.degrees));
    _pin.clear();
    tweenTo(_pin, *_bat, 0.1s, {.alpha = 1});
}

void ActDough::rollPin(Point movement) {
    // Along a diagonal the pin follows the finger's sideways part.
    switch (_stroke) {
    case Stroke::Vertical: _bat->moveBy({0, movement.y}); break;
    case Stroke::Horizontal: _bat->moveBy({movement.x, 0}); break;
    // A sideways move of 10 shifts the pin by about 7.07 on both axes, so it travels 10 along the
    // diagonal.
    case Stroke::Rising: _bat->moveBy({movement.x * DIAGONAL, -movement.x * DIAGONAL}); break;
    case Stroke::Falling: _bat->moveBy({movement.x * DIAGONAL, movement.x * DIAGONAL}); break;
    }
}

} // namespace game
