#pragma once

#include "bake/Support.h"
#include "engine/render/Bitmap.h"

#include <optional>

namespace bake {

/// One picture to render, and once it is rendered, its pixels without their transparent margins.
struct Picture {
    std::string name;
    std::string origin; ///< The source file, for messages.
    std::string svg;
    /// The part of the drawing to take. A rig's part has none: it is all the ink, placed from the drawing's origin.
    std::optional<engine::Rect> box;
    std::optional<float> fitMargin;
    float largestZoom = 100;
    float scale = 1;
    /// Drawn in quads that follow its ink, for a picture of much clear space that covers much of a screen.
    bool outlined = false;

    std::string png;
    engine::Rect ink; ///< Where the pixels lie, in pixels from the box's corner.

    /// Equal for pictures that look the same.
    [[nodiscard]] std::string key() const;
    void render(const Folders& folders);
    [[nodiscard]] engine::Bitmap pixels() const;
    /// With the margins put back.
    [[nodiscard]] engine::Bitmap whole() const;
};

} // namespace bake
