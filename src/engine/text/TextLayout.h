#pragma once

#include "engine/core/Geometry.h"
#include "engine/text/TextStyle.h"

#include <string>
#include <vector>

namespace engine {

/// A text broken into lines and placed in a box. Korean and English break at spaces, Japanese between any two
/// characters that may part, and a word that is wider than the box wherever it must.
class TextLayout {
public:
    struct Line {
        std::u32string text; ///< Without the spaces that it was broken at.
        float width = 0;
        Point origin; ///< Its left end on the baseline.
    };

    TextLayout() = default;
    TextLayout(std::u32string_view text, Size box, const TextStyle& style);

    [[nodiscard]] const std::vector<Line>& lines() const { return _lines; }
    /// The style that was asked for, with the size and outline that the text came to.
    [[nodiscard]] const TextStyle& style() const { return _style; }
    /// The box, after growing.
    [[nodiscard]] Size box() const { return _box; }
    /// Around the lines.
    [[nodiscard]] Rect textBounds() const;

    /// How much a style's letters are thickened.
    static float thickening(const TextStyle& style);
    static float widthOf(std::u32string_view text, const TextStyle& style);

private:
    /// Tells whether every word stayed whole.
    bool wrap(std::u32string_view text, std::string_view breaks, float width);
    /// Where a line that has no break must be cut before `end`.
    static std::size_t cutBefore(std::u32string_view text, std::size_t start, std::size_t end);
    void shrinkToFit(std::u32string_view text, std::string_view breaks);
    void addLine(std::u32string_view text);
    void align();
    [[nodiscard]] float lineHeight() const;
    [[nodiscard]] float height() const;

    std::vector<Line> _lines;
    TextStyle _style;
    Size _box;
};

} // namespace engine
