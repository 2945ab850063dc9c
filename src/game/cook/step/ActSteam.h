#pragma once

#include "engine/display/Clip.h"
#include "game/cook/step/StoveStep.h"

namespace game {

class SteamObj;

/// Steaming a piece of food: put it in the steamer, which closes by itself, light the burner, wait while it steams,
/// lift the lid with a swipe up and take the food out to the left.
class ActSteam : public StoveStep {
public:
    explicit ActSteam(CookServices& cook);

    void init(int menu) override;
    void destroy() override;

private:
    SteamObj& _steamObj;
    engine::Clip* _mat;
};

} // namespace game
