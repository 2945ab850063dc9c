/*
 * Lays out a text and turns it into placed letter textures, both only when first asked for.
 * `layout` feeds the bounds and `setLetters`, and `draw` keeps the letters for later frames. A
 * change of text, style or box goes through `invalidate`, which drops both results, because the
 * letters' places come from the layout.
 */
#include "engine/text/TextField.h"

#include "engine/render/Painter.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Utf8.h"

namespace engine {

TextField::TextField(Size box, std::string_view text, const TextStyle& style) : _box(box), _text(text), _style(style) {}

void TextField::setText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    invalidate();
}

void TextField::setStyle(const TextStyle& style) {
    _style = style;
    invalidate();
}

void TextField::setBox(Size box) {
    _box = box;
    invalidate();
}

void TextField::invalidate() {
    _layout.reset();
    _letters.reset();
    changed();
}

const TextLayout& TextField::layout() const {
    if (!_layout)
        _layout.emplace(fromUtf8(_text), _box, _style);
    return *_layout;
}

Rect TextField::boundsUnder(const Matrix& transform) const {
    const Size box = layout().box();
    return transform.apply(Rect{0, 0, box.width, box.height});
}

std::vector<TextField::Letter> TextField::setLetters(float outline) const {
    // The layout's style, unlike _style, has the size and outline left after shrinking.
    const TextStyle& style = layout().style();
    const Fonts::Pen pen{style.size, TextLayout::thickening(style), outline};
    std::vector<Letter> letters;
    for (const TextLayout::Line& line : layout().lines()) {
        Point origin = line.origin;
        for (const char32_t& character : line.text) {
            const auto [texture, offset] =
                GlyphCache::shared().letter(Fonts::installed().find(style.face, character), pen);
            // On whole and half points, each pixel is the plain mean of four of the letter's own.
            const float left = std::round(origin.x * 2) / 2 + offset.x;
            letters.push_back({texture, {left, origin.y + offset.y, texture.width(), texture.height()}});
            origin.x += TextLayout::widthOf({&character, 1}, style);
        }
    }
    return letters;
}

void TextField::draw(Painter& painter, const DrawState& state) const {
    if (!_letters) {
        const float outline = layout().style().outline;
        _letters = {outline > 0 ? setLetters(outline) : std::vector<Letter>{}, setLetters(0)};
    }
    // All outlines come before the fills, so that no letter's outline covers its neighbour.
    // Colours are applied here, which lets a new colour reuse the letters.
    for (const Letter& letter : _letters->outlines)
        painter.drawImage(letter.texture, letter.place, state, _style.outlineColour);
    for (const Letter& letter : _letters->fills)
        painter.drawImage(letter.texture, letter.place, state, _style.colour);
}

} // namespace engine
