#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A UTF-8 text in a box, centred in it unless its style says otherwise. The whole box takes touches.
///
///     add<TextField>(Size{160, 26}, nick, TextStyle{.size = 20, .bold = true, .fit = Fit::Shrink});
class TextField : public DisplayObject {
public:
    TextField(Size box, std::string_view text, const TextStyle& style);

    [[nodiscard]] const std::string& text() const { return _text; }
    /// Costs nothing when the text stays the same.
    void setText(std::string_view text);

    [[nodiscard]] const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    void setColour(Colour colour) { assign(_style.colour, colour); }
    void setBox(Size box);

    /// The lines, and the size that shrinking came to.
    [[nodiscard]] const TextLayout& layout() const;
    /// Around the text itself, in the field's own coordinates.
    [[nodiscard]] Rect textBounds() const { return layout().textBounds(); }

    [[nodiscard]] Rect boundsUnder(const Matrix& transform) const override;

protected:
    void draw(Painter& painter, const DrawState& state) const override;

private:
    struct Letter {
        Texture texture;
        Rect place;
    };

    struct Letters {
        std::vector<Letter> outlines;
        std::vector<Letter> fills;
    };

    [[nodiscard]] std::vector<Letter> setLetters(float outline) const;
    void invalidate();

    Size _box;
    std::string _text;
    TextStyle _style;
    // Both are made when first needed: most fields of the game are built at its start and shown much later.
    mutable std::optional<TextLayout> _layout;
    mutable std::optional<Letters> _letters;
};

} // namespace engine
