/*
 * Owns an OpenGL texture and the framebuffer through which it is drawn into, which is made on
 * first use. Uploads bind the texture to unit 0 themselves and leave that unit active, whereas
 * smoothing changes whichever texture is bound.
 */
#include "engine/render/GlTexture.h"

#include <GLES2/gl2.h>

namespace engine {

GlTexture::GlTexture(std::weak_ptr<void> context, int width, int height, const Pixel* pixels)
    : _context(std::move(context)) {
    glGenTextures(1, &_texture);
    setUp();
    if (!pixels)
        _zeroedHere += static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Takes over a texture that already exists: the destructor deletes it like one made here.
GlTexture::GlTexture(std::weak_ptr<void> context, unsigned made) : _context(std::move(context)), _texture(made) {
    setUp();
}

void GlTexture::setUp() {
    bind(0);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges and
    // no mipmaps.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
    // Names mean nothing outside their context, and the same numbers could belong to other objects
    // in a new one.
    if (lost())
        return;
    // A framebuffer still at 0 was never made, and OpenGL ignores that name.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
}

void GlTexture::bind(unsigned unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture);
}

// The texture must be bound to the active unit first.
void GlTexture::smooth(bool smoothly) {
    if (smoothly == _smooth)
        return;
    _smooth = smoothly;
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, smoothly ? GL_LINEAR : GL_NEAREST);
}

void GlTexture::bindAsTarget() {
    const bool first = _framebuffer == 0;
    if (first)
        glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // The framebuffer remembers its attachment, so later calls need only bind it.
    if (first)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
}

void GlTexture::replace(int x, int y, const Bitmap& premultiplied) const {
    bind(0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, premultiplied.width(), premultiplied.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.pixels().data());
}

void GlTexture::replaceRows(int top, const Bitmap& premultiplied, int first, int count) const {
    bind(0);
    // Rows lie end to end, so a pointer offset skips the earlier ones: at width 100, row 3 starts
    // at pixel 300.
    const auto start = static_cast<std::size_t>(first) * static_cast<std::size_t>(premultiplied.width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, premultiplied.width(), count, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.pixels().data() + start);
}

} // namespace engine
