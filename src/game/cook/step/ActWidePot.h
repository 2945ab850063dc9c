#pragma once

#include "engine/display/Clip.h"
#include "game/cook/step/StoveStep.h"
#include "game/cook/tool/WidePotObj.h"

namespace game {

class LiquidObj;

/// Cooking in the wide pot: pour in the water, light the burner, drop in four ingredients one after another, pour
/// the sauce and stir until it is done.
class ActWidePot : public StoveStep {
public:
    explicit ActWidePot(CookServices& cook);

    void init(int variant) override;
    void destroy() override;

private:
    [[nodiscard]] Act addMat(int index);
    [[nodiscard]] Act stirPot();

    WidePotObj& _widePotObj;
    std::array<engine::Clip*, WidePotObj::MATS> _mats{};
    LiquidObj* _waterObj;
    LiquidObj* _bowlObj;
    engine::DisplayObject* _paddle;
};

} // namespace game
