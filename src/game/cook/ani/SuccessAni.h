#pragma once

#include "engine/core/Scope.h"
#include "game/cook/CookServices.h"

namespace engine {
class Armature;
class ParticleSystem;
} // namespace engine

namespace game {

/// The three rewards for the eye: a sparkle for a piece of work, a larger one for a cleared step, and the caption with
/// its fireworks for the served dish. They share one layer, so the end of one cuts short another that has begun since.
class SuccessAni : public engine::Sprite {
public:
    SuccessAni();

    void init(ClearKind kind);
    void destroy();

private:
    void celebrateDish();
    void hideEffects();

    std::shared_ptr<engine::ParticleSystem> _itemParticles;
    std::shared_ptr<engine::ParticleSystem> _sceneParticles;
    std::shared_ptr<engine::Armature> _textPlate;
    std::vector<std::shared_ptr<engine::Armature>> _fireworks;
    engine::Scope _endings;
    engine::Scope _celebration;
};

} // namespace game
