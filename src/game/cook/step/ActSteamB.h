#pragma once

#include "engine/display/Clip.h"
#include "game/cook/step/StoveStep.h"

namespace game {

class SteamBObj;

/// Filling the steam basket: light the burner, carry the sweet potato over from its dish once the basket steams,
/// and the lid comes down on it. The argument picks the basket's look; every look is filled the same way.
class ActSteamB : public StoveStep {
public:
    explicit ActSteamB(CookServices& cook);

    void init(int variant) override;
    void destroy() override;

private:
    SteamBObj& _steamObj;
    engine::Clip* _dish;
    engine::Clip* _mat;
};

} // namespace game
