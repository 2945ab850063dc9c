#include "desktop/Pacer.h"

#include "engine/core/Time.h"

namespace desktop {

namespace {

constexpr auto PERIOD = std::chrono::round<Pacer::Clock::duration>(engine::TICK);
constexpr int MOST_TICKS = 4;

} // namespace

int Pacer::takeTicks(Clock::time_point now) {
    if (now < _due)
        return 0;
    // Half a tick of slack: on a 60 Hz display, a frame that comes a little late must not get two.
    const auto ticks = 1 + std::max(now - _due - PERIOD / 2, Clock::duration{}) / PERIOD;
    if (ticks > MOST_TICKS) {
        _due = now + PERIOD;
        return MOST_TICKS;
    }
    _due += ticks * PERIOD;
    return static_cast<int>(ticks);
}

} // namespace desktop
