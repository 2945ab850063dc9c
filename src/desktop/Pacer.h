#pragma once

#include <chrono>

namespace desktop {

/// Holds the game to sixty ticks a second, whether the display is faster, slower or does not wait at all.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit Pacer(Clock::time_point now) : _due(now) {}

    /// When the next tick should run.
    [[nodiscard]] Clock::time_point due() const { return _due; }
    /// How many ticks to run now. A loop that is very late loses the time instead of rushing through it.
    int takeTicks(Clock::time_point now);

private:
    Clock::time_point _due;
};

} // namespace desktop
