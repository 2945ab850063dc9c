#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

/// Four corners clockwise from the top left, whose top and bottom edges are level: one of a picture's outlines.
using Band = std::array<Point, 4>;

/// What is left of the bands outside a rectangle, such as a picture's opaque inside that is drawn on its own: each band
/// that reaches its rows is cut level along its top and bottom and upright along its sides. The pieces share the
/// corners of the cuts with one another, and the rectangle's sides with it, so that laid level nothing falls between
/// them. False where a band reaches into the rectangle without spanning it across, as what is left would not be quads.
/// The pieces replace what `pieces` held, which keeps its memory.
[[nodiscard]] bool bandsAround(std::span<const Band> bands, const Rect& inside, std::vector<Band>& pieces);

} // namespace engine
