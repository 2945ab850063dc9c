#pragma once

#include "game/cook/CookStep.h"

namespace engine {
class Clip;
}

namespace game {

class BowlObj;
class LiquidObj;
class PowderObj;
class PowderSObj;

/// The mixing bowl. Type 0 makes a dough of two flours, milk, sugar, salt and baking powder, stirred with a whisk;
/// type 1 mashes a potato with three strokes of the pounder. Any other type plays as 0.
class ActBowl : public CookStep {
public:
    explicit ActBowl(CookServices& cook);

    void init(int type) override;
    void destroy() override;

private:
    [[nodiscard]] std::vector<Act> mixDough();
    [[nodiscard]] std::vector<Act> mashPotato();

    BowlObj& _bowl;
    engine::Clip* _potato;
    PowderObj* _wheat;
    PowderObj* _rice;
    LiquidObj* _milk;
    PowderSObj* _sugar;
    PowderSObj* _salt;
    PowderSObj* _baking;
    engine::Clip* _pounder;
    engine::Clip* _whisk;
};

} // namespace game
