#pragma once

#include "game/objects/DigitRow.h"

namespace game {

/// A number in one of the game's digit styles, without leading zeros.
class NumObj : public DigitRow {
public:
    enum Style { WM, JYM, PYM, PYB, PVM, PWM, IWB, IRB, PYS, FYB, PYM2 };

    explicit NumObj(int digits, Style style = WM, Align align = RIGNT);
};

} // namespace game
