#pragma once

namespace engine {
class GlWindow;
}

namespace bench {

class Report;

/// Draws a backdrop, 150 blended sprites and 500 particles through the running engine's display tree, and the same
/// through SDL's own renderer.
void measureReferenceScene(engine::GlWindow& window, Report& report);

} // namespace bench
