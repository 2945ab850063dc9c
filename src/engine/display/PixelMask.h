#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace engine {

/// A group whose children show only through the opaque parts of a picture, which may be a render texture that is
/// being painted. Touches and bounds take no notice of the mask.
class PixelMask : public Sprite {
public:
    explicit PixelMask(Texture mask) : _mask(std::move(mask)) {}

    /// Never shown itself. It begins at the group's origin and may be moved and scaled.
    [[nodiscard]] Image& mask() { return _mask; }

protected:
    void draw(Painter& painter, const DrawState& state) const override;

private:
    Image _mask;
};

} // namespace engine
