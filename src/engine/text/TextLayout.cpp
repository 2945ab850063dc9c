#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"

#include <algorithm>
#include <limits>
#include <linebreak.h>

namespace engine {

namespace {

// Fractions of the text's size.
constexpr float LINE_HEIGHT = 1.25F;
constexpr float BASELINE = 0.98F; ///< Puts capitals, syllables and kana in the middle of their line.
constexpr float BOLD_THICKENING = 1.0F / 26;

constexpr float SMALLEST_SIZE = 6;

bool isHangul(char32_t character) {
    return (character >= 0xAC00 && character <= 0xD7A3) || (character >= 0x3131 && character <= 0x318E);
}

bool isControl(char32_t character) {
    return character < U' ' || character == 0x7F;
}

bool isSpace(char32_t character) {
    return character == U' ' || character == U'\u3000' || isControl(character);
}

/// The long-vowel mark and the small kana, which belong to the syllable before them.
bool clingsToKana(char32_t character) {
    constexpr std::u32string_view CLINGING = U"ーぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    return CLINGING.find(character) != std::u32string_view::npos;
}

/// A break that Japanese allows but that falls inside a word, taken only where a line has no better one.
constexpr char LINEBREAK_INSIDE_WORD = LINEBREAK_INSIDEACHAR + 1;

enum class Script { Other, Hiragana, Katakana, Kanji };

Script scriptOf(char32_t character) {
    if (character >= 0x3041 && character <= 0x309F)
        return Script::Hiragana;
    if ((character >= 0x30A0 && character <= 0x30FF) || (character >= 0x31F0 && character <= 0x31FF))
        return Script::Katakana;
    if ((character >= 0x4E00 && character <= 0x9FFF) || (character >= 0x3400 && character <= 0x4DBF))
        return Script::Kanji;
    return Script::Other;
}

/// Japanese writes no spaces, so a word starts where the letters turn to kanji or katakana from another script:
/// the particles and endings in hiragana stay with what they follow.
bool insideJapaneseWord(char32_t before, char32_t after) {
    const Script left = scriptOf(before);
    const Script right = scriptOf(after);
    if (left == Script::Other || right == Script::Other)
        return false;
    return left == right || right == Script::Hiragana;
}

/// For each character, whether a line must, may or may not end after it.
std::string findBreaks(std::u32string_view text) {
    const std::vector<utf32_t> characters(text.begin(), text.end());
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(characters.data(), characters.size(), "ja-strict", breaks.data());
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (breaks[i] != LINEBREAK_ALLOWBREAK || isSpace(text[i]))
            continue;
        if (isHangul(text[i]) || isHangul(text[i + 1]) || clingsToKana(text[i + 1]))
            breaks[i] = LINEBREAK_NOBREAK;
        else if (insideJapaneseWord(text[i], text[i + 1]))
            breaks[i] = LINEBREAK_INSIDE_WORD;
    }
    return breaks;
}

/// The share of the spare room that goes before something aligned at the start, the centre or the end.
template <typename Align>
float shareBefore(Align align) {
    return static_cast<float>(align) / 2;
}

} // namespace

TextLayout::TextLayout(std::u32string_view text, Size box, const TextStyle& style) : _style(style), _box(box) {
    const std::string breaks = findBreaks(text);
    if (style.fit == Fit::Shrink)
        shrinkToFit(text, breaks);
    else
        wrap(text, breaks, style.fit == Fit::GrowWide ? std::numeric_limits<float>::infinity() : box.width);

    if (style.fit == Fit::GrowWide)
        _box.width = textBounds().width;
    if (style.fit == Fit::GrowWide || style.fit == Fit::GrowTall)
        _box.height = height();
    align();
}

float TextLayout::thickening(const TextStyle& style) {
    return style.bold ? style.size * BOLD_THICKENING : 0;
}

float TextLayout::widthOf(std::u32string_view text, const TextStyle& style) {
    float width = 0;
    for (const char32_t character : text)
        if (!isControl(character))
            width += Fonts::installed().find(style.face, character).advance * style.size + thickening(style) / 2;
    return width;
}

bool TextLayout::wrap(std::u32string_view text, std::string_view breaks, float width) {
    _lines.clear();
    bool wordsWhole = true;
    std::size_t start = 0;
    std::size_t lastBreak = 0;
    std::size_t lastInWord = 0;
    float used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        used += widthOf(text.substr(i, 1), _style);
        if (used > width && i > start && !isSpace(text[i])) {
            const std::size_t fallback = lastInWord > start ? lastInWord : cutBefore(text, start, i);
            wordsWhole = wordsWhole && std::max(lastBreak, lastInWord) > start;
            const std::size_t end = lastBreak > start ? lastBreak : fallback;
            addLine(text.substr(start, end - start));
            start = end;
            used = widthOf(text.substr(start, i + 1 - start), _style);
        }
        if (breaks[i] == LINEBREAK_MUSTBREAK || i + 1 == text.size()) {
            addLine(text.substr(start, i + 1 - start));
            start = i + 1;
            used = 0;
        } else if (breaks[i] == LINEBREAK_ALLOWBREAK) {
            lastBreak = i + 1;
        } else if (breaks[i] == LINEBREAK_INSIDE_WORD) {
            lastInWord = i + 1;
        }
    }
    return wordsWhole;
}

std::size_t TextLayout::cutBefore(std::u32string_view text, std::size_t start, std::size_t end) {
    // Even a word that is cut keeps its long vowels and small kana.
    while (end > start + 1 && clingsToKana(text[end]))
        --end;
    return end;
}

void TextLayout::shrinkToFit(std::u32string_view text, std::string_view breaks) {
    // The room above the first line and below the last need not fit.
    const auto tooHigh = [this] { return height() - lineHeight() + _style.size > _box.height; };
    while ((!wrap(text, breaks, _box.width) || tooHigh()) && _style.size > SMALLEST_SIZE) {
        _style.outline *= (_style.size - 1) / _style.size;
        --_style.size;
    }
    while (tooHigh() && _lines.size() > 1)
        _lines.pop_back();
}

void TextLayout::addLine(std::u32string_view text) {
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    Line line{std::u32string{text}, widthOf(text, _style)};
    std::erase_if(line.text, isControl);
    _lines.push_back(std::move(line));
}

void TextLayout::align() {
    float top = (_box.height - height()) * shareBefore(_style.vAlign);
    for (Line& line : _lines) {
        line.origin = {(_box.width - line.width) * shareBefore(_style.hAlign),
                       std::round(top + _style.size * BASELINE)};
        top += lineHeight();
    }
}

Rect TextLayout::textBounds() const {
    float width = 0;
    for (const Line& line : _lines)
        width = std::max(width, line.width);
    return {(_box.width - width) * shareBefore(_style.hAlign), (_box.height - height()) * shareBefore(_style.vAlign),
            width, height()};
}

float TextLayout::lineHeight() const {
    return _style.size * LINE_HEIGHT;
}

float TextLayout::height() const {
    return static_cast<float>(_lines.size()) * lineHeight();
}

} // namespace engine
