/*
 * Shows an additive light picture that turns by 0.03 a frame while it shines.
 */
#include "game/objects/LightBurst.h"

#include "game/base/Assets.h"
#include "game/util/Layout.h"

namespace game {

LightBurst::LightBurst(float scale) : Image(Assets::getPopup().texture("lightBgEff0000")) {
    centreAt(STAGE_CENTRE);
    setScale(scale);
    setBlendMode(engine::BlendMode::Add);
    setTouchable(false);
    setVisible(false);
}

void LightBurst::setShining(bool shining) {
    setVisible(shining);
    // Cleared first, so that a repeated call with true does not leave two turns running at 0.06 a
    // frame.
    _turning.clear();
    if (shining)
        _turning.eachFrame([this] { setRotation(rotation() + 0.03F); });
}

} // namespace game
