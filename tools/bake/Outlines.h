#pragma once

#include "engine/render/Bitmap.h"

#include <array>
#include <vector>

namespace bake {

/// Four corners clockwise from the top left, in a picture's pixels: a band across one part of its ink, whose top and
/// bottom edges are level.
using Outline = std::array<engine::Point, 4>;

/// What a quad costs beyond its pixels, counted in pixels: a band is cut in two only where that saves more.
inline constexpr double PIXELS_PER_OUTLINE = 64;

/// Quads that follow the ink of a picture that is mostly clear space, such as sweets scattered over a tile, closely
/// enough that little of that space is drawn. Each holds what smoothing reaches of the ink, half a pixel around it.
/// No two overlap, and bands that meet share their corners, so that no seam shows however the picture is turned.
/// Every number is a whole quarter of a pixel, so that a picture laid texel on pixel stays so.
[[nodiscard]] std::vector<Outline> outlinesOf(const engine::Bitmap& pixels);

/// The pixels that the outlines cover, and what their quads cost.
[[nodiscard]] double costOf(const std::vector<Outline>& outlines);

} // namespace bake
