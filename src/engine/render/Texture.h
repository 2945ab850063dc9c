#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Bitmap;
class TexturePage;

/// What is known of a region's kept pixels, which whoever names the region vouches for.
struct TextureCoverage {
    bool opaque = false; ///< Every one is wholly opaque.
    /// Where clear space parts them, the rectangles around the rest, in the region's pixels from its corner.
    std::vector<Rect> pieces;
    /// Where more than none, pieces may touch, and every one starts and ends on a grid of squares of this side but at
    /// the region's edge, so that a turned picture can be drawn in those squares. Where none, no two pieces touch.
    float pieceCell = 0;
    /// Where not empty, a rectangle whose pixels, and those beside them, are wholly opaque, so that it is drawn
    /// without blending and the rest around it.
    Rect opaqueInside;
    /// Where there are any, quads that follow the kept pixels closely, with what smoothing reaches of them, in the
    /// region's pixels, each clockwise from its top left. None overlaps another and those that meet share their
    /// corners, so that they are drawn in place of the whole however the picture is turned.
    std::vector<std::array<Point, 4>> outlines;
};

/// A picture that can be drawn: a named region of a page of pixels. It is cheap to copy, its page lives as long as
/// any texture on it, and nothing is decoded before it is first drawn. A default one is empty and draws nothing.
class Texture {
public:
    Texture();
    /// The whole of a page, at `scale` pixels a point.
    explicit Texture(std::shared_ptr<const TexturePage> page, std::string name = {}, float scale = 1);

    static Texture fromBitmap(Bitmap bitmap, std::string name = {});
    /// For the game's own PNG and JPEG files: one that cannot be read fails at once. The name is the file's stem.
    static Texture fromFile(const std::string& path, float scale = 1);
    /// The pixels of such a file, read whole on the thread that calls it, with the same refusals.
    [[nodiscard]] static Bitmap pixelsOfFile(const std::string& path);

    /// Another region of the same page, in its pixels. Where transparent margins were trimmed away, `frame` gives the
    /// offset of the kept pixels and the size of the untrimmed picture.
    [[nodiscard]] Texture region(std::string name, const Rect& texels, const std::optional<Rect>& frame = {},
                                 float scale = 1, TextureCoverage coverage = {}) const;

    [[nodiscard]] const std::string& name() const { return _region->name; }
    /// In points, trimmed margins included.
    [[nodiscard]] Size size() const { return _region->size; }
    [[nodiscard]] float width() const { return _region->size.width; }
    [[nodiscard]] float height() const { return _region->size.height; }
    [[nodiscard]] bool empty() const { return !_region->page; }
    /// Hides what lies below it wherever it is drawn whole, so it need not be blended.
    [[nodiscard]] bool opaque() const { return _region->coverage.opaque; }
    /// Drawn in place of the whole, where there are any, so that the clear space costs nothing.
    [[nodiscard]] const std::vector<Rect>& pieces() const { return _region->coverage.pieces; }
    [[nodiscard]] float pieceCell() const { return _region->coverage.pieceCell; }
    [[nodiscard]] const Rect& opaqueInside() const { return _region->coverage.opaqueInside; }
    /// Drawn in place of the whole and of its pieces, where there are any.
    [[nodiscard]] const std::vector<std::array<Point, 4>>& outlines() const { return _region->coverage.outlines; }

    /// Decodes the page to read the region's own pixels, margins included. Only for pictures from files and bitmaps.
    [[nodiscard]] Bitmap toBitmap() const;

    [[nodiscard]] const std::shared_ptr<const TexturePage>& page() const { return _region->page; }
    [[nodiscard]] const Rect& texels() const { return _region->texels; }
    /// Where the kept pixels lie when the whole picture is stretched over `place`.
    [[nodiscard]] Rect trimmed(const Rect& place) const;

    friend bool operator==(const Texture&, const Texture&) = default;

private:
    struct Region {
        std::shared_ptr<const TexturePage> page;
        std::string name;
        Rect texels;
        Rect frame;
        Size size;
        TextureCoverage coverage;
    };

    explicit Texture(Region region);

    std::shared_ptr<const Region> _region;
};

} // namespace engine
