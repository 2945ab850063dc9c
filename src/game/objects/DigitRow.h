#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"

namespace game {

/// A whole number of 0 or more in a fixed row of digit pictures. A number with more digits than the row shows its
/// last ones. Setting it makes nothing, so it can be counted up every frame.
class DigitRow : public engine::Sprite {
public:
    /// Where the shown digits stand in the row when the leading zeros are hidden.
    enum Align { LEFT, CENTER, RIGNT };

    [[nodiscard]] int num() const { return _num; }
    void setNum(int value);

protected:
    DigitRow(int digits, const std::vector<engine::Texture>& pictures, float overlap, Align align, bool leadingZeros);

private:
    std::vector<engine::Clip*> _digits; ///< The units first.
    float _spacing;
    Align _align;
    bool _leadingZeros;
    int _num = 0;
};

} // namespace game
