#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

#include <tuple>

namespace engine {

/// The letters that have been drawn, side by side on one page, so that all texts on a screen can share a batch.
/// When the page is full a new one is begun; the old one lives on while a text still shows its letters.
class GlyphCache {
public:
    struct Letter {
        Texture texture; ///< Empty for a space.
        Point offset;    ///< From the glyph's origin on the baseline.
    };

    static GlyphCache& shared();

    /// The pen's measures, and those of the result, are points.
    Letter letter(const Fonts::Glyph& glyph, const Fonts::Pen& pen);

private:
    using Key = std::tuple<std::size_t, unsigned, float, float, float>;

    Texture store(Bitmap bitmap);

    std::map<Key, Letter> _letters;
    std::shared_ptr<TexturePage> _page;
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

} // namespace engine
