#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// An amount of gold or hearts, worked out in 64 bits, stopped at the ends of the 32 that it is kept in.
constexpr int saturated(std::int64_t amount) {
    return static_cast<int>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace game
