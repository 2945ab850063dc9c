/*
 * Paints a plate pixel by pixel from nested rounded rectangles: outline, lip, face and, if glossy,
 * a sheen. Each layer is mixed over the last by the share of the pixel it covers, which smooths
 * the edges.
 */
#include "desktop/system/Plate.h"

#include "engine/render/Bitmap.h"

#include <algorithm>

namespace desktop {

using namespace engine;

namespace {

constexpr float OUTLINE = 3;

/// How much of the pixel around a point lies inside a rounded rectangle.
float coverage(Point point, const Rect& shape, float radius) {
    // The radius is cut to half the shorter side, which also keeps each clamp's lower bound from
    // passing its upper one. On a button 58 high with a lip of 6, the sheen is 18.4 high, so its
    // radius of 24 becomes 9.2.
    radius = std::min({radius, shape.width / 2, shape.height / 2});
    const Point core{std::clamp(point.x, shape.x + radius, shape.right() - radius),
                     std::clamp(point.y, shape.y + radius, shape.bottom() - radius)};
    // The distance is taken from the nearest point of the core, the shape shrunk by the radius.
    // With a radius of 24, a point 23.8 away is covered by 0.7.
    return std::clamp(radius - (point - core).length() + 0.5F, 0.0F, 1.0F);
}

Colour mixed(Colour under, Colour over, float share) {
    return {std::lerp(under.r, over.r, share), std::lerp(under.g, over.g, share), std::lerp(under.b, over.b, share)};
}

} // namespace

Texture Plate::paint(Size size) const {
    Bitmap bitmap{static_cast<int>(size.width), static_cast<int>(size.height)};
    const Rect whole = bitmap.area();
    const Rect inner{OUTLINE, OUTLINE, whole.width - 2 * OUTLINE, whole.height - 2 * OUTLINE};
    const Rect top{inner.x, inner.y, inner.width, inner.height - lipHeight};
    const Rect sheen{top.x + 10, top.y + 4, top.width - 20, top.height * 0.4F};

    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const Point centre{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
            Colour colour = mixed(outline, lip, coverage(centre, inner, radius - OUTLINE));
            colour = mixed(colour, face, coverage(centre, top, radius - OUTLINE));
            if (glossy)
                colour = mixed(colour, WHITE, 0.3F * coverage(centre, sheen, radius));
            // Alpha is set last, since mixed() carries over only red, green and blue.
            colour.a = coverage(centre, whole, radius);
            bitmap.at(x, y) = Pixel::of(colour);
        }
    }
    return Texture::fromBitmap(std::move(bitmap));
}

} // namespace desktop
