#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class PhisicsIce;

/// The cup of the drink machine: ice falls into it, and the drink rises in it behind its glass. Its origin is its top
/// left corner.
class DrinkObj : public engine::Sprite {
public:
    enum Kind { RED, YELLOW, PURPLE, GREEN, ORANGE, BLUE };

    DrinkObj();

    /// An empty cup for a kind of drink; an unknown kind pours the first.
    void init(int kind);
    void destroy();

    void addIce();
    /// How full it is, from 0 to 1. Once it is full, bubbles rise in it.
    void addDrink(float fraction);
    void startDrink();
    void stopDrink();
    void phisicMove(engine::Point offset);
    void restore();

    [[nodiscard]] const PhisicsIce& ice() const { return *_phisics; }

private:
    PhisicsIce* _phisics;
    engine::Clip* _drink;
    engine::ParticleSystem* _ps;
    engine::ParticleSystem* _bPs;
};

} // namespace game
