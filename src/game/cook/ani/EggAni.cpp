/*
 * Leads an egg through two knocks and a break, one stroke each. `_frm` holds the stage: below 2 a
 * stroke knocks, at 2 it breaks the egg, and 3 means broken. Each stroke first stops the
 * listening, then plays its movement, and `awaitStroke` opens the next one when the egg has
 * settled.
 */
#include "game/cook/ani/EggAni.h"

#include "engine/display/Touch.h"
#include "engine/motion/Tween.h"
#include "game/cook/CookServices.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/manager/SoundMgr.h"

#include <array>

namespace game {

using namespace engine;

namespace {

constexpr int STROKES = 3;
/// A stroke's single move must go further than this.
constexpr float LEAST_STROKE = 5;
/// The egg lies on its side, and tips further over the rim as it knocks.
constexpr float LYING = -90;
constexpr std::array BREAK_PLACES{Point{-190, 50}, Point{-260, 25}, Point{-185, -10}};
/// Where the first arrow stands, whatever the step's place for the egg.
constexpr GuidePlace KNOCK_ARROW{{370, 410}, 45};

} // namespace

EggAni::EggAni(CookServices& cook) : IngredientAni("egg"), _cook(cook) {}

void EggAni::init(CallBackFunc report, int pos) {
    start(std::move(report));
    _cook.progressObj().initBar(STROKES);
    _pos = pos;
    playTake(0);
    _frm = 0;
    rig().setRotation(radians(LYING));
    tweenFrom(_scope, rig(), ENTRANCE_TIME, {.x = 300});
    _scope.after(ENTRANCE_TIME, [this] { awaitStroke(KNOCK_ARROW.at, KNOCK_ARROW.degrees, false); });
}

void EggAni::hear(const Touch& touch) {
    if (!touch.moved())
        return;
    const Point move = touch.movement();
    // Both directions must pass 5 in the same move: (-6, 6) knocks, (-6, 4) does not.
    if (_frm < 2 && move.x < -LEAST_STROKE && move.y > LEAST_STROKE)
        knock();
    else if (_frm == 2 && move.x > LEAST_STROKE)
        breakOpen();
}

void EggAni::knock() {
    // Kept aside because `ani` writes the take's number into `_frm`. The first knock plays take 1
    // and puts the stage back to 0, the second plays take 2 and puts it back to 1; the later
    // timers raise it.
    const int knocks = _frm;
    holdStill();
    tweenTo(_scope, rig(), 0.1s, {.x = -60, .y = 60, .rotation = radians(-135), .ease = Ease::BackOut});
    playSound(SOUND_EGG_TOUCH);
    _scope.after(0.1s, [this, knocks] {
        holdStill();
        ani(knocks + 1);
        _frm = knocks;
        _cook.progressObj().incBar();
        tweenTo(_scope, rig(), 0.2s, {.x = 0, .y = 0, .rotation = radians(LYING)});
    });
    if (knocks == 0) {
        _scope.after(0.5s, [this] {
            _frm = 1;
            awaitStroke(KNOCK_ARROW.at, KNOCK_ARROW.degrees);
        });
        return;
    }
    // The cast turns a negative place into a huge number, so whatever lies outside 0 to 2 holds
    // the egg at the origin.
    const Point held = static_cast<std::size_t>(_pos) < BREAK_PLACES.size() ? BREAK_PLACES.at(_pos) : Point{};
    // Waits for the knock's 0.1 s and the 0.2 s back. The move to the rim then ends at 0.6 s, just
    // before the listening starts at 0.7 s.
    _scope.after(0.3s, [this, held] {
        holdStill();
        tweenTo(_scope, rig(), 0.3s, {.x = held.x, .y = held.y, .rotation = 0});
    });
    _scope.after(0.7s, [this, held] {
        _frm = 2;
        awaitStroke(held + Point{500, 350}, -90);
    });
}

void EggAni::breakOpen() {
    holdStill();
    // Sets `_frm` to 3, which is what lets the end of this take, and not that of a knock, remove
    // the egg.
    ani(3);
    _cook.progressObj().incBar();
    playSound(SOUND_EGG_BREAK);
}

void EggAni::awaitStroke(Point arrowAt, float degrees, bool underWay) {
    _cook.showDirGuide({arrowAt, degrees});
    listen([this](const Touch& touch) { hear(touch); }, underWay);
}

void EggAni::holdStill() {
    _cook.hideDirGuide();
    ignoreTouches();
}

void EggAni::onTakeEnded() {
    if (_frm == STROKES)
        destroy();
}

void EggAni::onMoment(std::string_view label) {
    if (label != "fall")
        return;
    _cook.progressObj().clearEff();
    _report();
    playSound(SOUND_HOOK_OUT);
}

} // namespace game
