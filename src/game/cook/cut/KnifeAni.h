#pragma once

#include "engine/display/Clip.h"

namespace game {

/// One stroke of the knife, straight down through a place. Hidden until its first cut.
class KnifeAni : public engine::Clip {
public:
    KnifeAni();

    /// With the sound of the blade meeting the board.
    void cutAt(engine::Point place);
    void putAway();
};

} // namespace game
