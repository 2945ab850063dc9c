/*
 * Draws the group's children between pushing and popping the mask, which is placed in the group's
 * own coordinates.
 */
#include "engine/display/PixelMask.h"

#include "engine/render/Painter.h"

namespace engine {

void PixelMask::draw(Painter& painter, const DrawState& state) const {
    painter.pushMask(_mask.texture(), _mask.localBounds(), state.matrix * _mask.matrix());
    Sprite::draw(painter, state);
    painter.popMask();
}

} // namespace engine
