#pragma once

#include "engine/render/DrawList.h"

#include <functional>

namespace engine {

class GlTexture;

/// The pixels behind one or more textures, kept as the recipe for them: a picture to load and the edits made since.
/// The renderer follows the recipe when the page is first drawn, and again when its graphics context was lost.
class TexturePage {
public:
    using Loader = std::function<Bitmap()>;

    /// Pixels that replace those at a place.
    struct Patch {
        int x;
        int y;
        Bitmap bitmap;
    };

    using Edit = std::variant<Patch, DrawList>;

    /// How far the renderer's own copy has come.
    struct Copy {
        std::shared_ptr<GlTexture> texture;
        bool begun = false;
        std::size_t editsDone = 0;
    };

    /// With no loader the page begins transparent.
    TexturePage(int width, int height, Loader loader = {})
        : _width(width), _height(height), _loader(std::move(loader)) {}

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] Rect area() const { return {0, 0, static_cast<float>(_width), static_cast<float>(_height)}; }
    [[nodiscard]] const Loader& loader() const { return _loader; }
    [[nodiscard]] std::span<const Edit> edits() const { return _edits; }
    [[nodiscard]] Copy& copy() const { return _copy; }

    void edit(Edit edit) { _edits.push_back(std::move(edit)); }

    /// Undoes all edits, and gives the empty list that is now the only one.
    DrawList& startOver();

private:
    int _width;
    int _height;
    Loader _loader;
    std::vector<Edit> _edits;
    mutable Copy _copy;
};

} // namespace engine
