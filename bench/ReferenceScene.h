#pragma once

namespace bench {

class Report;

/// Draws a backdrop, 150 blended sprites and 500 particles through the engine's display tree, and the same
/// through SDL's own renderer.
void measureReferenceScene(Report& report);

} // namespace bench
