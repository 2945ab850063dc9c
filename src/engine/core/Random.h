#pragma once

#include <cstdint>

namespace engine {

/// A seeded source of random numbers (SplitMix64) that gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t bits() {
        std::uint64_t z = _state += 0x9E3779B97F4A7C15U;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
        return z ^ (z >> 31U);
    }

    /// Uniform in [0, 1).
    double next() { return static_cast<double>(bits() >> 11U) * 0x1p-53; }
    /// Uniform among 0 to count - 1.
    int below(int count) { return static_cast<int>(next() * count); }
    float between(float low, float high) { return static_cast<float>(low + next() * (high - low)); }
    bool chance(double probability) { return next() < probability; }

private:
    std::uint64_t _state;
};

} // namespace engine
