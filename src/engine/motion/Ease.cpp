#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

/// Swings a tenth of the way past the end.
constexpr float OVERSHOOT = 1.70158F;

float quad(float t) {
    return t * t;
}
float back(float t) {
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}
float circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// Each half covers half the way, so it needs a stronger swing for the same overshoot.
float halfBack(float t) {
    return t * t * ((OVERSHOOT * 1.525F + 1) * t - OVERSHOOT * 1.525F);
}

float out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
float inOut(float (*in)(float), float t) {
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float elasticOut(float t) {
    constexpr float PERIOD = 0.3F;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi_v<float> / PERIOD);
}

/// A fall and three hops, each half as long and a quarter as high as the one before.
float bounceOut(float t) {
    float fromPeak = t * 2.75F;
    float reach = 1;
    while (fromPeak > reach && reach > 0.125F) {
        fromPeak -= reach * 1.5F;
        reach /= 2;
    }
    return 1 - reach * reach + fromPeak * fromPeak;
}

} // namespace

float eased(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::QuadIn: return quad(t);
    case Ease::QuadOut: return out(quad, t);
    case Ease::QuadInOut: return inOut(quad, t);
    case Ease::BackIn: return back(t);
    case Ease::BackOut: return out(back, t);
    case Ease::BackInOut: return inOut(halfBack, t);
    case Ease::CircIn: return circ(t);
    case Ease::CircOut: return out(circ, t);
    case Ease::ElasticOut: return elasticOut(t);
    case Ease::BounceOut: return bounceOut(t);
    }
    return t;
}

} // namespace engine
