#pragma once

#include "game/cook/step/StoveStep.h"

namespace game {

class FrypanObj;
class LiquidObj;
class PigmentObj;
class PowderSObj;
class SauceObj;

/// Making the syrup, with which every recipe begins: light the range, add water, sugar, syrup and, for all but the
/// strawberry candy, colouring, and stir until it is smooth.
class ActFrypan : public StoveStep {
public:
    explicit ActFrypan(CookServices& cook);

    void init(int kind) override;
    void destroy() override;

private:
    [[nodiscard]] Act addColouring(int kind);
    [[nodiscard]] Act stirSmooth();

    FrypanObj& _pan;
    LiquidObj* _waterObj;
    PowderSObj* _sugarObj;
    SauceObj* _syrupObj;
    PigmentObj* _pigmentObj;
    engine::DisplayObject* _paddle;
};

} // namespace game
