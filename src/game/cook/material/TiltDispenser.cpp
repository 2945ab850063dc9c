#include "game/cook/material/TiltDispenser.h"

#include "engine/motion/Tween.h"
#include "engine/particles/ParticleSystem.h"
#include "game/cook/CookServices.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"

#include <utility>

namespace game {

using namespace engine;

namespace {

/// How long the last drops keep coming.
constexpr Seconds DRIP_TIME = 0.1s;

} // namespace

void TiltDispenser::destroy() {
    _splashTiming.clear();
    stopSound();
    Dispenser::destroy();
}

ParticleSystem* TiltDispenser::addStream(std::string_view description, std::string_view picture, Point spout) {
    ParticleSystem* stream = _streams.emplace_back(addParticles(description, picture));
    stream->setEmitter(spout);
    return stream;
}

ParticleSystem* TiltDispenser::addSplash(std::string_view description, std::string_view picture, Point at) {
    _splash = addParticles(description, picture);
    _splash->setPosition(at);
    return _splash;
}

void TiltDispenser::offer(CallBackFunc report, const Pour& pour) {
    _pour = pour;
    _pour.splashes = pour.splashes && _splash != nullptr;
    _flow = Flow::Shut;
    _tilt = 0;
    _poured = 0;
    _splashTiming.clear();
    stopSound();
    reset(static_cast<float>(pour.restAngle));
    enter(std::move(report), pour.units, pour.slideTime);
}

void TiltDispenser::startSound(Effect sound, int loops) {
    _sounding = true;
    _cook.playSound(sound, loops);
}

void TiltDispenser::stopSound() {
    if (std::exchange(_sounding, false))
        _cook.stopSound();
}

void TiltDispenser::onTouch(const Touch& touch) {
    if (touch.began()) {
        _tilt = 0;
        killTweensOf(*_body);
    } else if (touch.moved()) {
        tilt(-touch.movement().y);
    } else {
        release();
    }
}

void TiltDispenser::onFrame() {
    if (_flow == Flow::Opening)
        startFlow();
    if (_flow == Flow::Running && _poured < _pour.units)
        pourUnit();
}

void TiltDispenser::tilt(float rise) {
    const int span = _pour.pourAngle - _pour.restAngle;
    if (rise > 0 && _tilt > span) {
        _tilt = std::max(span, _tilt - static_cast<int>(rise));
        if (_tilt == span)
            tipped();
    }
    _body->setRotation(radians(static_cast<float>(_pour.restAngle + _tilt)));
}

void TiltDispenser::tipped() {
    _flow = Flow::Opening;
}

void TiltDispenser::release() {
    const Flow was = std::exchange(_flow, Flow::Shut);
    if (was == Flow::Ended)
        _cook.stopSound(); // Whatever step sound is the latest: the pour's own has been stopped already.
    if (was == Flow::Running || was == Flow::Ended)
        stopFlow(_pour.splashEndsAfter);
    if (_pour.arrowReturns && _poured < _pour.units)
        showGuide();
    tweenTo(_scope, *_body, 0.1s, {.rotation = radians(static_cast<float>(_pour.restAngle))});
}

void TiltDispenser::startFlow() {
    _flow = Flow::Running;
    for (ParticleSystem* stream : _streams)
        stream->start();
    if (_pour.splashes)
        _splashTiming.after(_pour.splashAfter, [this] { _splash->start(); });
    startSound(_pour.sound, _pour.soundLoops);
    if (_pour.automatic)
        ignoreTouches();
}

void TiltDispenser::stopFlow(Seconds landsAfter) {
    for (ParticleSystem* stream : _streams)
        stream->start(DRIP_TIME);
    _splashTiming.clear();
    if (_pour.splashes)
        _scope.after(landsAfter, [this] { _splash->start(DRIP_TIME); });
    stopSound();
    if (_pour.endSound)
        playSound(*_pour.endSound);
}

void TiltDispenser::pourUnit() {
    const int unit = ++_poured;
    poured(unit);
    if (_pour.delay > 0s)
        _scope.after(_pour.delay, [this, unit] { land(unit); });
    else
        land(unit);
    if (_pour.countsOnLanding || !count(unit))
        return;

    const Seconds settled = FADE_TIME + _pour.delay;
    stopFlow(_pour.splashEndsAfter + _pour.delay);
    // Asked for first, so that it still arrives when the dispenser destroys itself in the same tick.
    _scope.after(settled, [this] { reportFinished(); });
    _pour.destroyAfter = std::max(_pour.destroyAfter, settled);
    finish();
}

void TiltDispenser::land(int unit) {
    reportUnit(unit);
    if (!_pour.countsOnLanding || !count(unit))
        return;
    stopFlow({});
    for (ParticleSystem* stream : _streams)
        stream->stop();
    finish();
    reportFinished();
}

void TiltDispenser::finish() {
    _flow = _pour.hearsTheLastRelease && !_pour.automatic ? Flow::Ended : Flow::Shut;
    if (_pour.sparkles)
        _cook.progressObj().clearEff();
    setTouchable(false);
    if (_flow != Flow::Ended)
        ignoreTouches();
    leave(_pour.destroyAfter);
}

} // namespace game
