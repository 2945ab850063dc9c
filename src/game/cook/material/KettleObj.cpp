/*
 * Assembles the kettle from three layers with the liquid in the middle, and pours it in one of two
 * ways. Both first fill it with a syrup; init then hands a pouring rule to the base class, while
 * initAuto runs its own timed sequence.
 */
#include "game/cook/material/KettleObj.h"

#include "engine/motion/Tween.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

using namespace engine;

namespace {

constexpr Pour BY_HAND{.restAngle = 0, .pourAngle = -45, .units = 50, .arrowReturns = true, .slideTime = 0.15s};

} // namespace

KettleObj::KettleObj(CookServices& cook) : TiltDispenser(cook) {
    addToBody("kettle", {});
    _liquid = addToBody("kettleLiquid", {});
    _liquid->setPosition(27, 19);
    _liquid->setTouchable(false);
    addToBody("kettleF", {})->setY(20);
    // Centred only after all three pictures are in, because the centre depends on their joint
    // size.
    _body->centrePivot();
    addArrow("dirArrow", {{80, 0}, 180});
    _stream = addStream("ParticleConfigKettle", "bubblePs0000", {-100, 30});
    _spray = addSplash("ParticleConfigKettle_splash", "bubblePs0000", {-130, 130});
}

void KettleObj::init(CallBackFunc report, const KettleSyrup& syrup, bool splash, bool effect) {
    fill(syrup);
    // A copy, so the splash and sparkle choices of one pour don't carry over to the next.
    Pour pour = BY_HAND;
    pour.splashes = splash;
    pour.sparkles = effect;
    offer(std::move(report), pour);
}

void KettleObj::initAuto(const KettleSyrup& syrup) {
    fill(syrup);
    reset(BY_HAND.restAngle);
    tweenTo(_scope, *_body, 0.2s, {.rotation = radians(BY_HAND.pourAngle)});
    // The tilt takes 0.2s, the stream starts at 0.3s, and at 1s the sound stops as the fade
    // begins, which ends at 1.3s.
    tweenTo(_scope, *_body, 0.3s, {.alpha = 0, .delay = 1s});
    _scope.after(0.3s, [this] {
        startSound(BY_HAND.sound);
        _stream->start(0.8s);
    });
    _scope.after(1s, [this] { stopSound(); });
}

void KettleObj::fill(const KettleSyrup& syrup) {
    _liquid->setCurrentFrame(syrup.frame);
    if (syrup.rgb) {
        _stream->setColour(*syrup.rgb);
        _spray->setColour(*syrup.rgb);
    }
}

} // namespace game
