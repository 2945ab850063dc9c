/*
 * Renders a drawing with librsvg and cairo, cuts off its clear margins and keeps the PNG with the
 * place where its ink lay. `Picture::render` passes the work to the cache under `key`, as one
 * entry that holds a line of four numbers and then the PNG, and reads `ink` and `png` back from
 * that entry. It has to run before `pixels` and `whole`, which start from those two fields.
 */
#include "bake/Picture.h"

#include "bake/Canvas.h"
#include "engine/render/Codec.h"

#include <librsvg/rsvg.h>

#include <algorithm>

namespace bake {

using engine::Bitmap;
using engine::Point;
using engine::Rect;

namespace {

constexpr double VIEW = 4096;
// Has to match the view box in OPENING, so that one unit of the drawing is one pixel at scale 1
// and its origin stays at zero.
constexpr RsvgRectangle VIEWPORT{-VIEW / 2, -VIEW / 2, VIEW, VIEW};

constexpr std::string_view OPENING = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-2048 -2048 4096 4096"
 stroke-width="3" stroke-linejoin="round" stroke-linecap="round" font-weight="bold" text-anchor="middle">
<style>.o{stroke:#4F1A17;stroke-width:3}.i{stroke:#4F1A17;stroke-width:2}</style>)";

std::string textOf(const Rect& rect) {
    return toText(rect.x) + ' ' + toText(rect.y) + ' ' + toText(rect.width) + ' ' + toText(rect.height);
}

Rect inkOf(const Bitmap& bitmap) {
    int left = bitmap.width(), top = bitmap.height(), right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.at(x, y).a > 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
    if (right == 0)
        fail("the picture is empty");
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

class Drawing {
public:
    explicit Drawing(const std::string& content) {
        const std::string svg = std::string(OPENING) + content + "</svg>";
        GError* error = nullptr;
        _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
        if (!_handle)
            fail(error->message);
    }

    /// Renders `area`, which is measured after scaling.
    [[nodiscard]] Bitmap render(const Rect& area, float scale) const {
        const Canvas canvas(static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height)));
        // Cairo applies the later call to a point first. At scale 2 with `area.x` at 10, a point
        // at 8 goes to 16 and then to 6, so the area has to be in scaled pixels.
        cairo_translate(canvas.context(), -area.x, -area.y);
        cairo_scale(canvas.context(), scale, scale);
        GError* error = nullptr;
        if (!rsvg_handle_render_document(_handle.get(), canvas.context(), &VIEWPORT, &error))
            fail(error->message);
        return canvas.toBitmap();
    }

    /// Whole pixels that are sure to hold all the ink.
    [[nodiscard]] Rect reach(float scale) const {
        // A coarse rendering sees blurs and translucent groups, which the library's own measure misses.
        constexpr float COARSE = 4;
        // In cells of 4 units, so only ink within 1024 units of the origin is measured. Two cells
        // are added on each side: ink from cell -6 to 6 gives, at scale 1, pixels from -32 to 32.
        constexpr Rect FIELD{-256, -256, 512, 512};
        const Rect ink = inkOf(render(FIELD, 1 / COARSE));
        const auto pixels = [scale](float cells) { return std::floor(cells * COARSE * scale); };
        return {pixels(FIELD.x + ink.x - 2), pixels(FIELD.y + ink.y - 2), pixels(ink.width + 4),
                pixels(ink.height + 4)};
    }

    /// Renders the ink as large as fits, in the middle of so many pixels.
    [[nodiscard]] Bitmap fitted(engine::Size size, float margin, float largestZoom) const {
        const Rect around = reach(1);
        const Rect ink = inkOf(render(around, 1));
        // Ink of 40 by 20 in 100 by 100 pixels with a margin of 10 allows zooms of 2 and 4, and
        // the smaller wins.
        const float zoom =
            std::min({(size.width - 2 * margin) / ink.width, (size.height - 2 * margin) / ink.height, largestZoom});
        const Point centre = (around.topLeft() + ink.centre()) * zoom;
        return render({centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height}, zoom);
    }

private:
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
};

} // namespace

// Whatever changes the pixels has to be in here, or an old entry could pass for the new picture.
// `name`, `origin` and `outlined` do not, so they stay out. A margin of -1 stands for none.
std::string Picture::key() const {
    return fingerprint(std::string(OPENING) + svg + textOf(box.value_or(Rect{})) +
                       textOf({fitMargin.value_or(-1), largestZoom, scale, 0}));
}

void Picture::render(const Folders& folders) try {
    const std::string entry = cached(folders, key(), [this] {
        const Drawing drawing(svg);
        const Rect area = box ? engine::Matrix::scaling(scale, scale).apply(*box) : drawing.reach(scale);
        const Bitmap all =
            fitMargin ? drawing.fitted(area.size(), *fitMargin, largestZoom) : drawing.render(area, scale);
        const Rect kept = inkOf(all);
        // Without a box the place counts from the drawing's origin: with the area at -32 and ink
        // from its column 8, it is -24.
        const Rect placed = box ? kept : engine::Matrix::translation(area.topLeft()).apply(kept);
        return textOf(placed) + '\n' + engine::encodePng(all.cropped(kept));
    });
    // Only the first line break ends the header, since the PNG's own bytes hold more of them.
    const auto header = entry.find('\n');
    const auto place = words(entry.substr(0, header));
    ink = {toNumber(place.at(0)), toNumber(place.at(1)), toNumber(place.at(2)), toNumber(place.at(3))};
    png = entry.substr(header + 1);
} catch (const std::exception& problem) {
    fail(origin + ": " + name + ": " + problem.what());
}

Bitmap Picture::pixels() const {
    return engine::decodePicture(png).value();
}

Bitmap Picture::whole() const {
    // Ink at 5 makes the crop start at -5, which restores the margin. A picture without a box
    // throws here.
    return pixels().cropped({-ink.x, -ink.y, box.value().width * scale, box.value().height * scale});
}

} // namespace bake
