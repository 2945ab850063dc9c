#pragma once

#include "game/cook/CookStep.h"
#include "game/cook/Gestures.h"
#include "game/cook/tool/GasRangeObj.h"

namespace game {

/// A step on the shared gas range, lit with its fire button. The range lies below every scene; the step shows it
/// unlit as it starts, and puts it out as it ends.
class StoveStep : public CookStep {
public:
    void destroy() override;

protected:
    StoveStep(CookServices& cook, engine::Point fireBtnAt);

    /// Shows the range and hides the button until its act.
    void startStove();
    /// The button's act. `heat` is what the flame brings a second after it is lit.
    [[nodiscard]] Act lightFire(GasRangeObj::Burner burner, Done heat = {});

    GasRangeObj& _range;
    engine::Button* _fireBtn;
};

} // namespace game
