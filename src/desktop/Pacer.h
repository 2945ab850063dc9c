#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace desktop {

/// Holds the game to sixty ticks a second, whether the display is faster, slower or does not wait at all.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit Pacer(Clock::time_point now) : _due(now) {}

    /// When the next tick should run.
    [[nodiscard]] Clock::time_point due() const { return _due; }
    /// How many ticks to run now. A loop that is very late loses the time instead of rushing through it, but the
    /// ticks that it was allowed to sleep through are all owed.
    int takeTicks(Clock::time_point now);
    /// When the loop should wake, given how many of the coming ticks would only count game time (none for a call
    /// that may never come): the next tick's time, or, to sleep through idle ticks, the time of the first tick after
    /// them, at which `takeTicks` gives them all and that one. Waking sooner gives those that are due by then.
    Clock::time_point rest(std::optional<std::int64_t> idleTicks);
    /// The most ticks slept through at once, so that waking costs little even when nothing at all is waited for.
    static constexpr std::int64_t LONGEST_REST = 600;

private:
    Clock::time_point _due;
    std::int64_t _resting = 0;
};

} // namespace desktop
