#pragma once

#include "engine/core/Scope.h"
#include "engine/motion/Ease.h"

#include <optional>

namespace engine {

class DisplayObject;

/// What a tween changes and how. Properties that are not named are left alone; the rotation is in radians.
struct Motion {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> scale;
    std::optional<float> scaleX;
    std::optional<float> scaleY;
    std::optional<float> rotation;
    std::optional<float> alpha;
    Seconds delay{};
    Ease ease = Ease::QuadOut;
    std::function<void()> onComplete;
};

/// Moves the target to the given values from those it has when the delay is over. At that moment the tween takes
/// its properties away from the target's running tweens; one that is left with none ends without completing.
/// A tween dies with its scope or its target, and leaves the target where it was.
void tweenTo(Scope& scope, DisplayObject& target, Seconds duration, Motion motion);

/// Puts the target at the given values at once, even with a delay, and moves it back to those it had.
void tweenFrom(Scope& scope, DisplayObject& target, Seconds duration, Motion motion);

/// Cancels the target's tweens, waiting ones too, whichever scopes own them.
void killTweensOf(DisplayObject& target);

/// A tween of any other number: a counter, a frame rate, the strength of a tint.
struct ValueMotion {
    double from = 0;
    double to = 1;
    Seconds delay{};
    Ease ease = Ease::QuadOut;
    std::function<void()> onComplete;
};

/// Hands the number to `apply` each tick. To replace such a tween, clear its scope.
void tweenValue(Scope& scope, Seconds duration, ValueMotion motion, std::function<void(double)> apply);

} // namespace engine
