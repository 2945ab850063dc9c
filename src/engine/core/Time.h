#pragma once

#include <chrono>

namespace engine {

using Seconds = std::chrono::duration<double>;

/// The game runs at this rate on every display.
inline constexpr int TICKS_PER_SECOND = 60;
inline constexpr Seconds TICK{1.0 / TICKS_PER_SECOND};

} // namespace engine

// Every layer above writes its durations as 0.3s.
using namespace std::chrono_literals;
