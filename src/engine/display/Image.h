#pragma once

#include "engine/display/Quad.h"
#include "engine/render/Texture.h"

namespace engine {

/// A picture, multiplied by its colour. Its whole rectangle takes touches, transparent parts included.
class Image : public Quad {
public:
    explicit Image(Texture texture);

    [[nodiscard]] const Texture& texture() const { return _texture; }
    /// Shows another picture at that picture's own size.
    void setTexture(Texture texture);
    /// Shows another picture stretched to the size that the image has now.
    void stretchTexture(Texture texture) {
        _texture = std::move(texture);
        changed();
    }

protected:
    void draw(Painter& painter, const DrawState& state) const override;

private:
    Texture _texture;
};

} // namespace engine
