/*
 * Records one picture over the whole screen into a draw list, once, so that each draw only shows
 * the list again.
 */
#include "bench/Floor.h"

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace bench {

using namespace engine;

Floor::Floor() {
    Bitmap picture{static_cast<int>(SIZE.width), static_cast<int>(SIZE.height), Pixel::of(Colour::rgb(0xFEEDAB))};
    // Taken before the picture is moved into the texture below.
    const Rect all = picture.area();
    Painter painter;
    painter.begin(_list, SIZE);
    painter.drawImage(Texture::fromBitmap(std::move(picture)), all, {});
}

void Floor::draw(Renderer& renderer) const {
    renderer.show(_list, SIZE, WHITE);
    Renderer::finish();
}

} // namespace bench
