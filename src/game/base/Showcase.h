#pragma once

#include <array>

namespace game {

/// What a player shows to visitors: `sdata` on the wire. One that was read from a server holds only items that
/// exist, because whatever was missing or wrong has been left at its default.
struct Showcase {
    std::array<int, 7> outfit{0, 0, -1, -1, -1, -1, -1}; ///< The item in each `FashionCate` slot, or -1.
    std::array<int, 4> house{5, 5, 5, 5};                ///< The item of each `HouseCate` category.

    bool operator==(const Showcase&) const = default;
};

} // namespace game
