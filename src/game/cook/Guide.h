#pragma once

#include "engine/core/Geometry.h"

namespace game {

/// The hints that teach a gesture: a straight, a shake and a circular arrow, a dragging hand and a tapping one.
enum class GuideKind { Dir, Shake, Rot, Drag, Touch, Press };

/// Where a hint stands, and how it is turned, clockwise. At 0 degrees the straight arrow points down, while the
/// dragging hand travels to the right: 145 sends it down to the left, 210 up to the left. The tapping hand touches
/// the spot 50 points below its place and 10 to the left.
struct GuidePlace {
    engine::Point at;
    float degrees = 0;
};

} // namespace game
