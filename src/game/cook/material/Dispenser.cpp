/*
 * Carries the shared life of a dispenser: reset clears the last use and poses the body, enter
 * slides it in and starts the frame callback, and leave fades it and ends in destroy. Timers,
 * tweens and the frame callback live in one scope and touch listening in another, so a subclass
 * can stop hearing touches while its animations go on.
 */
#include "game/cook/material/Dispenser.h"

#include "engine/motion/Tween.h"
#include "engine/particles/ParticleSystem.h"
#include "game/base/Assets.h"
#include "game/cook/CookServices.h"
#include "game/cook/Gestures.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/manager/SoundMgr.h"

namespace game {

using namespace engine;

Dispenser::Dispenser(CookServices& cook) : _cook(cook), _body(add<Sprite>()) {
    setVisible(false);
}

void Dispenser::destroy() {
    stopWork();
    setVisible(false);
    setTouchable(false);
}

Clip* Dispenser::addToBody(std::string_view sequence, Point pivot) {
    return addToBody(Assets::getAtlasCook(), sequence, pivot);
}

Clip* Dispenser::addToBody(const TextureAtlas& atlas, std::string_view sequence, Point pivot) {
    auto* picture = _body->add<Clip>(atlas.textures(sequence));
    // The pivot is rounded to whole pixels: a picture 101 wide with a fraction of 0.5 turns about
    // 51.
    picture->setPivot({std::round(picture->width() * pivot.x), std::round(picture->height() * pivot.y)});
    return picture;
}

Clip* Dispenser::addArrow(std::string_view sequence, GuidePlace place) {
    _arrow = addProp(*this, Assets::getAtlasCook(), sequence, place.at);
    _arrow->setRotation(radians(place.degrees));
    return _arrow;
}

ParticleSystem* Dispenser::addParticles(std::string_view description, std::string_view picture) {
    const auto system = Assets::particles(description, Assets::getAtlasPng().texture(picture));
    addChild(system);
    return _particles.emplace_back(system.get());
}

// The subclass must have added its arrow by now, because it is hidden here without a null check.
void Dispenser::reset(float degrees) {
    stopWork();
    setVisible(true);
    setTouchable(false);
    _arrow->setVisible(false);
    showAt(*_body, {});
    _body->setRotation(radians(degrees));
}

void Dispenser::enter(CallBackFunc report, int units, Seconds slideTime) {
    _report = std::move(report);
    _units = units;
    if (units > 0)
        _cook.progressObj().initBar(units);
    setTouchable(true);
    tweenFrom(_scope, *_body, slideTime, {.x = 300});
    // Frames are counted from the start of the slide, but touches are heard only after it, so
    // onFrame has to cope with running before any touch.
    _scope.after(slideTime, [this] { listen(); });
    _scope.eachFrame([this] { onFrame(); });
}

// A time shorter than FADE_TIME would cut the fade off, since destroy clears the scope that runs
// it.
void Dispenser::leave(Seconds destroyAfter) {
    tweenTo(_scope, *_body, FADE_TIME, {.alpha = 0});
    _scope.after(destroyAfter, [this] { destroy(); });
}

bool Dispenser::count(int unit) {
    _cook.progressObj().incBar();
    return unit == _units;
}

// Unit 10 of 50 reports 0.2. The division needs a dispenser that was entered with more than zero
// units.
void Dispenser::reportUnit(int unit) const {
    _report.unit(static_cast<float>(unit) / static_cast<float>(_units));
}

void Dispenser::reportFinished() const {
    _report.finished();
}

void Dispenser::listen() {
    showGuide();
    const auto hear = [this](const Touch& touch) {
        if (touch.began()) {
            _arrow->setVisible(false);
            playSound(SOUND_TOUCH);
        }
        onTouch(touch);
    };
    _touches.on(touched, wholeTouches(hear));
}

void Dispenser::stopWork() {
    _scope.clear();
    _touches.clear();
    for (ParticleSystem* system : _particles)
        system->clear();
}

} // namespace game
