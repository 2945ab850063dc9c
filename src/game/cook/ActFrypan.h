#pragma once

#include "game/cook/CookStep.h"

namespace engine {
class Button;
}

namespace game {

class FrypanObj;
class GasRangeObj;
class LiquidObj;
class PigmentObj;
class PowderSObj;
class SauceObj;

/// Making the syrup, with which every recipe begins: light the range, add water, sugar, syrup and, for all but the
/// strawberry candy, colouring, and stir until it is smooth.
class ActFrypan : public CookStep {
public:
    explicit ActFrypan(CookServices& cook);

    void init(int kind) override;
    void destroy() override;

private:
    [[nodiscard]] Act addColouring(int kind);
    [[nodiscard]] Act stirSmooth();

    GasRangeObj& _range;
    FrypanObj& _pan;
    engine::Button* _fireBtn;
    LiquidObj* _waterObj;
    PowderSObj* _sugarObj;
    SauceObj* _syrupObj;
    PigmentObj* _pigmentObj;
    engine::DisplayObject* _paddle;
};

} // namespace game
