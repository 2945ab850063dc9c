#include "game/cook/material/Shaker.h"

#include "engine/motion/Tween.h"
#include "engine/particles/ParticleSystem.h"
#include "game/cook/CookServices.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/manager/SoundMgr.h"

namespace game {

using namespace engine;

namespace {

constexpr int SHAKES = 6;
/// A move must go further down than this to begin a shake,
constexpr float LEAST_DROP = 5;
/// and the finger must turn round in fewer frames than this.
constexpr int PATIENCE = 15;

} // namespace

Shaker::Shaker(CookServices& cook, const Make& make)
    : Dispenser(cook), _picture(addToBody(make.sequence, make.pivot)), _opening(make.opening), _sound(make.sound) {
    addArrow("shakeArrow", {make.arrowAt, 90});
    _burst = addParticles(make.description, make.picture);
}

void Shaker::offer(CallBackFunc report, Colour rgb, int frame) {
    _shakes = 0;
    _drop = 0;
    _waited.reset();
    _picture->setCurrentFrame(frame);
    _burst->setColour(rgb);
    reset(0);
    enter(std::move(report), SHAKES, ENTRANCE_TIME);
}

void Shaker::onTouch(const Touch& touch) {
    if (touch.began()) {
        _waited.reset();
        tweenTo(_scope, *_body, 0.2s, {.rotation = radians(-180)});
    } else if (touch.moved()) {
        _drop = touch.movement().y;
        _body->moveBy(touch.movement());
    } else {
        tweenTo(_scope, *_body, 0.2s, {.x = 0, .y = 0, .rotation = 0});
    }
}

void Shaker::onFrame() {
    if (!_waited) {
        if (_drop > LEAST_DROP)
            _waited = 0;
    } else if (++*_waited == PATIENCE) {
        _waited.reset();
    } else if (_drop <= 0) {
        _waited.reset();
        shake();
    }
}

void Shaker::shake() {
    playSound(_sound);
    _burst->setEmitter(_body->position() + _opening);
    _burst->start(0.1s);
    if (_shakes == SHAKES)
        return;
    reportUnit(++_shakes);
    if (count(_shakes)) {
        _cook.progressObj().clearEff();
        leave();
        reportFinished();
    }
}

} // namespace game
