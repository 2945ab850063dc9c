#pragma once

#include "game/objects/DigitRow.h"

namespace game {

/// A number in ten digit pictures of its owner's choosing, which stand side by side.
class CustomNumObj : public DigitRow {
public:
    CustomNumObj(int digits, const std::vector<engine::Texture>& pictures, bool leadingZeros = false,
                 Align align = RIGNT)
        : DigitRow(digits, pictures, 0, align, leadingZeros) {}
};

} // namespace game
