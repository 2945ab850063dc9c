/*
 * Records an object's drawing in a list of its own and hands that to the page as an edit. The
 * texture is made from the same page, so _page has to be initialised first.
 */
#include "engine/display/RenderTexture.h"

#include "engine/display/DisplayObject.h"
#include "engine/render/Painter.h"
#include "engine/render/TexturePage.h"

namespace engine {

RenderTexture::RenderTexture(Size size)
    : _page(std::make_shared<TexturePage>(static_cast<int>(std::ceil(size.width)),
                                          static_cast<int>(std::ceil(size.height)))),
      _texture(_page) {}

void RenderTexture::draw(const DisplayObject& object) {
    DrawList stamp;
    Painter painter;
    painter.begin(stamp, _texture.size());
    object.stamp(painter, {});
    _page->edit(std::move(stamp));
}

void RenderTexture::clear() {
    _page->startOver();
}

} // namespace engine
