#pragma once

#include "game/custom/InGameConst.h"

namespace game {

/// What a player shows to visitors: `sdata` on the wire. One that was read from a server holds only items that
/// exist, because whatever was missing or wrong has been left at its default.
struct Showcase {
    DorvaObj outfit = InGameConst::DEFAULT_OUTFIT;
    PerHouseCate house = InGameConst::DEFAULT_HOUSE_ITEM;

    bool operator==(const Showcase&) const = default;
};

} // namespace game
