/*
 * Keeps drawn letters by glyph and pen, and packs their pictures in rows on one texture page.
 * `letter` answers from the map or has `store` place a new picture. The map only describes the
 * current page, so `store` empties it whenever it begins another.
 */
#include "engine/text/GlyphCache.h"

#include "engine/render/TexturePage.h"

#include <utility>

namespace engine {

namespace {

constexpr int PAGE_SIDE = 1024;
/// Letters are kept at twice their size: they stay sharp in a large window and may stand between two pixels.
constexpr float PIXELS_PER_POINT = 2;

} // namespace

GlyphCache& GlyphCache::shared() {
    static GlyphCache cache;
    return cache;
}

GlyphCache::Letter GlyphCache::letter(const Fonts::Glyph& glyph, const Fonts::Pen& pen) {
    const Key key{glyph.font, glyph.index, pen.size, pen.thickening, pen.outline};
    if (const auto known = _letters.find(key); known != _letters.end())
        return known->second;

    Fonts::Picture picture = Fonts::installed().draw(
        glyph, {pen.size * PIXELS_PER_POINT, pen.thickening * PIXELS_PER_POINT, pen.outline * PIXELS_PER_POINT});
    Letter made{.offset = picture.offset * (1 / PIXELS_PER_POINT)};
    if (!picture.bitmap.pixels().empty())
        made.texture = store(std::move(picture.bitmap));
    // This must follow `store`, which may empty the map.
    _letters.emplace(key, made);
    return made;
}

Texture GlyphCache::store(Bitmap bitmap) {
    // With _x at 1000, a bitmap 40 wide would end at 1040, so it opens a new row below the tallest
    // letter of this one. The check for a full page then sees the final _y.
    if (_x + bitmap.width() > PAGE_SIDE) {
        _y += _rowHeight;
        _x = _rowHeight = 0;
    }
    if (!_page || _y + bitmap.height() > PAGE_SIDE) {
        _letters.clear();
        _page = std::make_shared<TexturePage>(PAGE_SIDE, PAGE_SIDE);
        _x = _y = _rowHeight = 0;
    }

    const Rect texels{static_cast<float>(_x), static_cast<float>(_y), bitmap.area().width, bitmap.area().height};
    const int left = std::exchange(_x, _x + bitmap.width());
    _rowHeight = std::max(_rowHeight, bitmap.height());
    _page->edit(TexturePage::Patch{left, _y, std::move(bitmap)});
    return Texture{_page}.region({}, texels, {}, PIXELS_PER_POINT);
}

} // namespace engine
