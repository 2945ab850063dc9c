/*
 * Picks the atlas, digit pictures and overlap of a style and hands them to DigitRow.
 */
#include "game/objects/NumObj.h"

#include "game/base/Assets.h"

#include <array>

namespace game {

namespace {

struct DigitStyle {
    // A function, so that the atlas is fetched only when a number is built.
    const engine::TextureAtlas& (*atlas)();
    const char* sequence;
    float overlap;
};

// The rows follow NumObj::Style, whose value is the index: PYM is 2 and takes the third row.
constexpr std::array<DigitStyle, 11> STYLES{{
    {Assets::getAtlas, "numObjWM", 4},
    {Assets::getDorva, "numObjYM", 3},
    {Assets::getPopup, "numObjYM", 2},
    {Assets::getPopup, "numObjYB", 2},
    {Assets::getPopup, "numObjVM", 2},
    {Assets::getPopup, "numObjWM", 2},
    {Assets::getAtlas, "numObjWB", 11},
    {Assets::getAtlas, "numObjRB", 11},
    {Assets::getPopup, "numObjYS", 2},
    {Assets::getAtlas, "numObjYB", 3},
    {Assets::getPopup2, "numObjYM", 2},
}};

} // namespace

NumObj::NumObj(int digits, Style style, Align align)
    : DigitRow(digits, STYLES.at(style).atlas().textures(STYLES.at(style).sequence), STYLES.at(style).overlap, align,
               false) {}

} // namespace game
