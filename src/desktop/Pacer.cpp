#include "desktop/Pacer.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace desktop {

namespace {

constexpr auto PERIOD = std::chrono::round<Pacer::Clock::duration>(engine::TICK);
constexpr std::int64_t MOST_TICKS = 4;

} // namespace

int Pacer::takeTicks(Clock::time_point now) {
    const std::int64_t rested = std::exchange(_resting, 0);
    if (now < _due)
        return 0;
    // Half a tick of slack: on a 60 Hz display, a frame that comes a little late must not get two. A loop that slept
    // through idle ticks wakes on time for the one after them, and needs no slack for it.
    const auto slack = rested > 0 ? Clock::duration{} : PERIOD / 2;
    const std::int64_t ticks = 1 + std::max(now - _due - slack, Clock::duration{}) / PERIOD;
    // Lateness beyond the rest is lateness as any other loop's.
    const std::int64_t most = rested + MOST_TICKS;
    if (ticks > most) {
        _due = now + PERIOD;
        return static_cast<int>(most);
    }
    _due += ticks * PERIOD;
    return static_cast<int>(ticks);
}

Pacer::Clock::time_point Pacer::rest(std::optional<std::int64_t> idleTicks) {
    _resting = std::clamp<std::int64_t>(idleTicks.value_or(LONGEST_REST), 0, LONGEST_REST);
    return _due + _resting * PERIOD;
}

} // namespace desktop
