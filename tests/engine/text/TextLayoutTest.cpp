/*
 * Lays out short texts with the installed fonts and compares the lines, sizes and boxes that come
 * out. The expected line breaks hold for a box 125 wide and letters of size 20, so changing a font
 * or a measure can move them. The last tests ask the fonts directly which one draws a character.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// The bar ends a line rather than parting two, so a blank line shows as "||" and a text without
// lines as nothing.
std::string linesOf(const TextLayout& layout) {
    std::string joined;
    for (const auto& line : layout.lines())
        joined += toUtf8(line.text) + '|';
    return joined;
}

using Lettering = test::EngineTest;

// A full stop may not begin a line, so the か before it moves down too. A word too long for the box
// is cut where it must be, after six letters. Broken UTF-8 gives one replacement character for
// each bad byte, three here.
TEST_F(Lettering, EachLanguageBreaksWhereItsReadersExpect) {
    const std::pair<const char*, const char*> cases[] = {
        {"Freeze the candy", "Freeze the|candy|"},
        {"사탕을 만들어볼까요", "사탕을|만들어볼까요|"},
        {"あいうえおか。きく", "あいうえお|か。きく|"},
        {"あいうえおゴール", "あいうえお|ゴール|"},
        {"材料を整えてみよう", "材料を|整えてみよう|"},
        {"アイテムを購入したり、", "アイテムを|購入したり、|"},
        {"あいうえおかーきく", "あいうえお|かーきく|"},
        {"あいうえおかっきく", "あいうえお|かっきく|"},
        {"a\n\nb\r\nc", "a||b|c|"},
        {"WWWWWWWW", "WWWWWW|WW|"},
        {"bad \xFF\xE3\x81", "bad \uFFFD\uFFFD\uFFFD|"},
        {"", ""},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf({fromUtf8(text), {125, 100}, {.size = 20}}), lines) << text;
}

// A text that fits keeps its size of 20. The twelve letters have to end up on one line between 146
// and 160 wide: small enough for the box, but not much smaller.
TEST_F(Lettering, ShrinksOnlyAsFarAsItMustAndNeverSpills) {
    const TextStyle style{.size = 20, .bold = true, .fit = Fit::Shrink};
    EXPECT_EQ(TextLayout(U"DORVA", {160, 22}, style).style().size, 20);

    const TextLayout wide{U"WWWWWWWWWWWW", {160, 26}, style};
    EXPECT_EQ(wide.lines().size(), 1U);
    EXPECT_NEAR(wide.textBounds().width, 153, 7);

    EXPECT_LE(TextLayout(std::u32string(5000, U'가'), {160, 26}, style).lines().size(), 3U);
}

// A line is 25 tall at this size. Growing tall keeps the width and makes room for two lines, 50;
// growing wide keeps the text on one line.
TEST_F(Lettering, AGrowingBoxFollowsItsText) {
    EXPECT_EQ(TextLayout(U"Freeze the candy", {125, 5}, {.size = 20, .fit = Fit::GrowTall}).box(), (Size{125, 50}));
    const TextLayout line{U"Freeze the candy", {5, 5}, {.size = 20, .fit = Fit::GrowWide}};
    EXPECT_EQ(line.textBounds(), (Rect{0, 0, line.box().width, 25}));
}

TEST_F(Lettering, LatinLettersAreRoundInEveryFace) {
    Fonts& fonts = Fonts::installed();
    for (const char32_t character : {U'A', U'g', U'7', U'!'})
        EXPECT_EQ(fonts.find(Face::Device, character).font, fonts.find(Face::Verdana, character).font);
    EXPECT_NE(fonts.find(Face::Device, U'あ').font, fonts.find(Face::Verdana, U'가').font);
}

TEST_F(Lettering, RareSyllablesAndKanjiFallBackOnAFontThatDrawsThem) {
    Fonts& fonts = Fonts::installed();
    for (const Face face : {Face::Verdana, Face::Device}) {
        for (const char32_t character : {U'똠', U'뷁', U'飴', U'ヴ'}) {
            const Fonts::Glyph& glyph = fonts.find(face, character);
            // Having the question mark's glyph would mean that the character itself was not found.
            EXPECT_NE(glyph.index, fonts.find(face, U'?').index);
            EXPECT_GT(fonts.draw(glyph, {.size = 20}).bitmap.width(), 10);
        }
    }
}

} // namespace
