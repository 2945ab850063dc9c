/*
 * Owns a cairo surface and the context that draws on it, and frees both.
 */
#pragma once

#include "engine/render/Bitmap.h"

#include <cairo.h>

#include <memory>

namespace bake {

/// Pixels that cairo can draw on.
class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(engine::Bitmap bitmap);

    [[nodiscard]] cairo_t* context() const { return _context.get(); }
    [[nodiscard]] cairo_surface_t* surface() const { return _surface.get(); }
    [[nodiscard]] engine::Bitmap toBitmap() const;

private:
    // Declared before the context, which is created from it and, in reverse order, is destroyed
    // first.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
};

} // namespace bake
