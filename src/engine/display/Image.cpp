/*
 * Draws a texture over the quad's rectangle, tinted by its colour.
 */
#include "engine/display/Image.h"

#include "engine/render/Painter.h"

namespace engine {

Image::Image(Texture texture) : Quad({texture.width(), texture.height()}), _texture(std::move(texture)) {}

void Image::setTexture(Texture texture) {
    setSize({texture.width(), texture.height()});
    _texture = std::move(texture);
    // setSize counts a change only when the size differs, so a picture of equal size needs this.
    changed();
}

void Image::draw(Painter& painter, const DrawState& state) const {
    painter.drawImage(_texture, area(), state, colour());
}

} // namespace engine
