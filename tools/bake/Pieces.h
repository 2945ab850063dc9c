#pragma once

#include "engine/render/Bitmap.h"

#include <vector>

namespace bake {

/// Where a picture is made of parts with clear space between them, such as sweets scattered over a tile, the
/// rectangles around each part, in its pixels, so that the game draws the parts and not the space. They neither
/// overlap nor touch, and each holds a clear pixel around its part. A picture that is one part has none.
[[nodiscard]] std::vector<engine::Rect> piecesOf(const engine::Bitmap& pixels);

} // namespace bake
