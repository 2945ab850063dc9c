#pragma once

#include "engine/display/DisplayObject.h"

namespace game {

/// How much of its opacity an old look loses while a new one covers it. The rest keeps the food from turning
/// see-through halfway, and fades once the new look is whole.
inline constexpr float GIVES_WAY = 0.8F;

/// Adds to an opacity, and says whether it is now full. Steps of 1/n fill it on the nth, whatever rounding has lost.
inline bool addAlpha(engine::DisplayObject& layer, float step) {
    constexpr float ROUNDING = 1e-4F;
    const float alpha = layer.alpha() + step;
    layer.setAlpha(alpha > 1 - ROUNDING ? 1 : alpha);
    return layer.alpha() == 1;
}

} // namespace game
