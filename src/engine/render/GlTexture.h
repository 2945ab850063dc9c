#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace engine {

/// A texture in the graphics driver, sampled smoothly unless told otherwise, that can also be drawn into.
class GlTexture {
public:
    /// `context` expires with the graphics context, which takes the texture with it. The pixels, when there are any,
    /// are premultiplied.
    GlTexture(std::weak_ptr<void> context, int width, int height, const Pixel* pixels = nullptr);
    /// Takes over a texture of the current context whose storage was made elsewhere.
    GlTexture(std::weak_ptr<void> context, unsigned made);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    [[nodiscard]] bool lost() const { return _context.expired(); }
    /// How many pixels the driver has filled with zeros, on the calling thread, for textures made without pixels.
    [[nodiscard]] static std::size_t zeroedHere() { return _zeroedHere; }

    void bind(unsigned unit) const;
    /// Whether the texture bound to the current unit is sampled smoothly or texel by texel.
    void smooth(bool smoothly);
    void bindAsTarget();
    void replace(int x, int y, const Bitmap& premultiplied) const;
    /// Rows `first` to `first + count` of a band as wide as the texture, into its rows from `top`.
    void replaceRows(int top, const Bitmap& premultiplied, int first, int count) const;

private:
    void setUp();

    inline static thread_local std::size_t _zeroedHere = 0;
    std::weak_ptr<void> _context;
    unsigned _texture = 0;
    unsigned _framebuffer = 0;
    bool _smooth = true;
};

} // namespace engine
