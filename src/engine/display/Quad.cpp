/*
 * Fills the quad's unscaled rectangle with its colour, leaving placement to the state.
 */
#include "engine/display/Quad.h"

#include "engine/render/Painter.h"

namespace engine {

void Quad::draw(Painter& painter, const DrawState& state) const {
    painter.fillRect(area(), state, _colour);
}

} // namespace engine
