/*
 * Builds all the reward effects once and lets `init` choose which to start. The sparkles end by a
 * timer in `_endings`, the dish's celebration by the end of its caption, and both ways lead to
 * `hideEffects`, which hides the whole layer.
 */
#include "game/cook/ani/SuccessAni.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/Armature.h"
#include "game/base/Assets.h"
#include "game/manager/AniMgr.h"
#include "game/manager/SoundMgr.h"

namespace game {

using namespace engine;

SuccessAni::SuccessAni() {
    const Texture& star = Assets::getAtlasPng().texture("clearPs0000");
    _itemParticles = Assets::particles("ParticleConfigClear", star);
    _sceneParticles = Assets::particles("ParticleConfigClear2", star);
    for (const auto& particles : {_itemParticles, _sceneParticles}) {
        particles->setEmitter({240, 450});
        addChild(particles);
    }

    const ArmatureFactory& factory = AniMgr::getInstance().getFactoryCook();
    _textPlate = factory.build("successTxt");
    _textPlate->setPosition(240, 300);
    addChild(_textPlate);
    for (const Point place : {Point{100, 120}, {380, 428}, {111, 374}, {343, 179}}) {
        const auto& firework = _fireworks.emplace_back(factory.build("fireworkAni"));
        firework->setPosition(place);
        firework->setScale(1.5F);
        firework->setBlendMode(BlendMode::Add);
        addChild(firework);
    }

    setTouchable(false);
    hideEffects();
}

void SuccessAni::init(ClearKind kind) {
    setVisible(true);
    // Showing the layer would bring back the caption and fireworks of an earlier dish, so they are
    // hidden one by one first; `celebrateDish` shows them again.
    _textPlate->setVisible(false);
    for (const auto& firework : _fireworks)
        firework->setVisible(false);

    switch (kind) {
    case ClearKind::Mat:
        _itemParticles->start(0.1s);
        playSound(SOUND_MAT_SUCCESS);
        // The particles are emitted for 0.1 s only; the rest of the second lets them play out.
        _endings.after(1s, [this] { hideEffects(); });
        break;
    case ClearKind::Scene:
        _sceneParticles->start(1s);
        playSound(SOUND_SCENE_CHANGE);
        _endings.after(2.5s, [this] { hideEffects(); });
        break;
    case ClearKind::Food: celebrateDish(); break;
    }
}

void SuccessAni::destroy() {
    // `hideEffects` leaves these timers alone, so one still pending would hide a reward started
    // later.
    _endings.clear();
    hideEffects();
}

void SuccessAni::celebrateDish() {
    _textPlate->setVisible(true);
    _textPlate->setOnClock(true);
    _textPlate->play("a1");
    // The caption's take is named by the language code, so the rig needs one for every language in
    // use.
    _textPlate->child("body").play(langCode());
    // Shares its scope with the fireworks below, which start at 0.25, 0.5, 0.75 and 1 s: if the
    // caption ends earlier, those still waiting never start.
    _celebration.on(_textPlate->completed, [this](std::string_view) { hideEffects(); });

    Seconds delay{};
    for (const auto& firework : _fireworks) {
        delay += 0.25s;
        _celebration.after(delay, [firework] {
            firework->setVisible(true);
            firework->setOnClock(true);
            firework->play("a1");
        });
    }
    playSound(SOUND_COOK_COMPLETE);
}

void SuccessAni::hideEffects() {
    setVisible(false);
    // Also drops the subscription to the caption's end, so the next dish subscribes afresh.
    _celebration.clear();
    _itemParticles->clear();
    _sceneParticles->clear();
    _textPlate->setOnClock(false);
    for (const auto& firework : _fireworks)
        firework->setOnClock(false);
}

} // namespace game
