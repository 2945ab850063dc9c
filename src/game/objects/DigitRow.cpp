/*
 * Splits a number into decimal digits, one per clip, and then places the visible clips according
 * to the alignment.
 */
#include "game/objects/DigitRow.h"

namespace game {

DigitRow::DigitRow(int digits, const std::vector<engine::Texture>& pictures, float overlap, Align align,
                   bool leadingZeros)
    : _spacing(pictures.at(0).width() - overlap), _align(align), _leadingZeros(leadingZeros) {
    for (int i = 0; i < digits; ++i)
        _digits.insert(_digits.begin(), add<engine::Clip>(pictures));
    setNum(0);
}

void DigitRow::setNum(int value) {
    _num = std::max(0, value);
    int rest = _num;
    float hidden = 0;
    for (engine::Clip* digit : _digits) {
        // The units digit always shows, so 0 appears as a single 0.
        digit->setVisible(rest > 0 || _leadingZeros || digit == _digits.front());
        digit->setCurrentFrame(rest % 10);
        hidden += digit->visible() ? 0 : 1;
        rest /= 10;
    }

    // For 42 in a row of four, LEFT uses places 0 and 1, CENTER 1 and 2, and otherwise 2 and 3.
    const float shift = _align == LEFT ? hidden : _align == CENTER ? hidden / 2 : 0;
    float place = static_cast<float>(_digits.size()) - shift;
    for (engine::Clip* digit : _digits)
        digit->setX(digit->visible() ? _spacing * --place : 0);
}

} // namespace game
