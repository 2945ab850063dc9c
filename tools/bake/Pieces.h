#pragma once

#include "engine/render/Bitmap.h"

#include <vector>

namespace bake {

/// Where a picture holds much clear space, such as sweets scattered over a tile or rays around a centre, the
/// rectangles that hold the rest, so that the game draws those and not the space.
struct Pieces {
    /// Where more than none, the side of the squares of the grid on which every piece starts and ends, but where the
    /// picture ends, and pieces may touch. Where none, no two touch.
    float cell = 0;
    /// In the picture's pixels. They do not overlap, and each holds the clear pixel around its ink.
    std::vector<engine::Rect> rects;
};

/// A picture that is mostly ink has no pieces.
[[nodiscard]] Pieces piecesOf(const engine::Bitmap& pixels);

/// The largest rectangle whose pixels, and those beside them, are all wholly opaque, so that it can be drawn without
/// blending while the rest of the picture is blended around it. None where it would be too small to pay.
[[nodiscard]] engine::Rect opaqueInsideOf(const engine::Bitmap& pixels);

} // namespace bake
