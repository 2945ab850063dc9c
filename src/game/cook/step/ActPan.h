#pragma once

#include "game/cook/Gestures.h"
#include "game/cook/step/StoveStep.h"

namespace engine {
class Clip;
} // namespace engine

namespace game {

class ChocoObj;
class LiquidObj;
class PanObj;

/// Chocolate melted over water: fill the saucepan, light the range, set the bowl in, tip in the chips, stir them
/// until they have melted, and dip a brush in and lift it out. The type is the kind of chocolate.
class ActPan : public StoveStep {
public:
    explicit ActPan(CookServices& cook);

    void init(int type) override;
    void destroy() override;

private:
    [[nodiscard]] Act meltChocolate();
    [[nodiscard]] Act dipBrush();

    PanObj& _pan;
    engine::Clip* _brush;
    LiquidObj* _water;
    ChocoObj* _chips;
    engine::Clip* _paddle;
    /// The stirring reads on from where it was left, however many runs ago.
    Turning _turning;
};

} // namespace game
