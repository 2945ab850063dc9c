#pragma once

namespace engine {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    BackIn,
    BackOut,
    BackInOut,
    CircIn,
    CircOut,
    ElasticOut,
    BounceOut,
};

/// How far a movement has come after the fraction `t` of its time: exactly 0 at 0 and 1 at 1.
[[nodiscard]] float eased(Ease ease, float t);

} // namespace engine
