#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

/// One moment of the finger on the screen. Its places are stage points.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Point at;
    Point previous;
    Point start;
    /// The picture that the touch began on, or the stage when there is none. It may be compared while the touch is
    /// being delivered, but must not be kept.
    const DisplayObject* target = nullptr;

    [[nodiscard]] bool began() const { return phase == TouchPhase::Began; }
    [[nodiscard]] bool moved() const { return phase == TouchPhase::Moved; }
    [[nodiscard]] bool ended() const { return phase == TouchPhase::Ended; }
    [[nodiscard]] Point movement() const { return at - previous; }
};

} // namespace engine
