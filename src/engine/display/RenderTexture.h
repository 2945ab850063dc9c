#pragma once

#include "engine/render/Texture.h"

namespace engine {

class DisplayObject;

/// A picture to paint on, transparent at first, at one pixel a point. Show it, or mask with it, through `texture`.
class RenderTexture {
public:
    explicit RenderTexture(Size size);

    [[nodiscard]] const Texture& texture() const { return _texture; }

    /// Stamps an object as it looks now, with its own place, scale, alpha and blend mode. It needs no parent, and is
    /// stamped even when hidden. With `BlendMode::Erase` it cuts a hole.
    void draw(const DisplayObject& object);
    void clear();

private:
    std::shared_ptr<TexturePage> _page;
    Texture _texture;
};

} // namespace engine
