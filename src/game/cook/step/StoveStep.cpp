/*
 * Ties a cooking step to the shared gas range: startStove() readies the range and hides the
 * button, lightFire() builds the act that lights the chosen burner, and destroy() shuts both down.
 */
#include "game/cook/step/StoveStep.h"

#include "engine/display/Button.h"
#include "game/cook/Props.h"

namespace game {

StoveStep::StoveStep(CookServices& cook, engine::Point fireBtnAt)
    : CookStep(cook), _range(cook.cookware<GasRangeObj>()), _fireBtn(addFireBtn(*this, fireBtnAt)) {}

void StoveStep::destroy() {
    CookStep::destroy();
    // The range is held by reference and outlasts the step, so it has to be put out here.
    _range.destroy();
    _fireBtn->setTouchable(false);
}

void StoveStep::startStove() {
    _range.init();
    _fireBtn->setVisible(false);
}

Act StoveStep::lightFire(GasRangeObj::Burner burner, Done heat) {
    return fire("fire",
                {.button = _fireBtn, .light = [this, burner] { _range.fire(burner); }, .heat = std::move(heat)});
}

} // namespace game
