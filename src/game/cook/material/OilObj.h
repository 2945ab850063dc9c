#pragma once

#include "game/cook/material/TiltDispenser.h"

namespace game {

/// The bottle of cooking oil. Its stream splashes as it lands on a solid or into a liquid.
class OilObj : public TiltDispenser {
public:
    enum Kind { ABOVE_SOLID, ABOVE_LIQUID };

    explicit OilObj(CookServices& cook, Kind kind = ABOVE_SOLID);

    void init(CallBackFunc report);
};

} // namespace game
