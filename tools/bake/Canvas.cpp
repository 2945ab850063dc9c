/*
 * Carries pixels between the engine's bitmaps and a cairo surface. Cairo stores colours
 * premultiplied by alpha in one 32-bit word, so the constructor multiplies and packs them, and
 * toBitmap unpacks and divides them again.
 */
#include "bake/Canvas.h"

namespace bake {

namespace {

/// Premultiplied 0xAARRGGBB; with four bytes a pixel the rows have no padding.
std::uint32_t* wordsOf(cairo_surface_t* surface) {
    // Cairo may still hold back drawing, which has to reach the memory before it is read or
    // written directly.
    cairo_surface_flush(surface);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
}

} // namespace

Canvas::Canvas(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      _context(cairo_create(_surface.get()), cairo_destroy) {}

Canvas::Canvas(engine::Bitmap bitmap) : Canvas(bitmap.width(), bitmap.height()) {
    // The bitmap was taken by value, so this changes no picture of the caller's.
    bitmap.premultiply();
    std::uint32_t* word = wordsOf(surface());
    for (const engine::Pixel pixel : bitmap.pixels())
        *word++ = std::uint32_t{pixel.a} << 24U | pixel.r << 16U | pixel.g << 8U | pixel.b;
    // Tells cairo that the pixels were changed behind its back.
    cairo_surface_mark_dirty(surface());
}

engine::Bitmap Canvas::toBitmap() const {
    engine::Bitmap bitmap(cairo_image_surface_get_width(surface()), cairo_image_surface_get_height(surface()));
    const std::uint32_t* word = wordsOf(surface());
    for (engine::Pixel& pixel : bitmap.pixels()) {
        const std::uint32_t value = *word++;
        const std::uint32_t alpha = value >> 24U;
        const auto channel = [&](unsigned shift) {
            // Half of alpha is added to round to the nearest value: 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128.
            return static_cast<std::uint8_t>((((value >> shift) & 0xFFU) * 255 + alpha / 2) / alpha);
        };
        // A clear pixel is left as the new bitmap has it, since dividing by its alpha would be
        // dividing by zero.
        if (alpha > 0)
            pixel = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
    }
    return bitmap;
}

} // namespace bake
