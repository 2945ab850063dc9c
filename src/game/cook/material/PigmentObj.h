#pragma once

#include "game/cook/material/TiltDispenser.h"

namespace game {

/// The little bottle of food colouring. Its drops count when they land.
class PigmentObj : public TiltDispenser {
public:
    PigmentObj(CookServices& cook, std::string_view textureName);

    void init(CallBackFunc report, engine::Colour rgb, int frame = 0);

private:
    engine::Clip* _bottle;
    engine::ParticleSystem* _drops = nullptr;
};

} // namespace game
