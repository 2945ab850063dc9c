#include "engine/render/Bands.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Outlines keep to whole quarters of a pixel, so that a picture laid texel on pixel stays so.
constexpr float STEP = 4;

/// Where a side from `top` to `bottom` crosses the row at `y`, moved outwards to the next whole quarter: by `out` -1
/// on the left, 1 on the right. So the piece takes in no less of the band, and at most a little of the clear space
/// beyond it, which draws nothing.
float across(Point top, Point bottom, float y, float out) {
    if (y <= top.y)
        return top.x;
    if (y >= bottom.y)
        return bottom.x;
    const float x = top.x + (bottom.x - top.x) * ((y - top.y) / (bottom.y - top.y));
    return (out < 0 ? std::floor(x * STEP) : std::ceil(x * STEP)) / STEP;
}

} // namespace

bool bandsAround(std::span<const Band> bands, const Rect& inside, std::vector<Band>& pieces) {
    pieces.clear();
    for (const Band& band : bands) {
        const auto& [topLeft, topRight, bottomRight, bottomLeft] = band;
        const float top = std::max(topLeft.y, inside.y);
        const float bottom = std::min(bottomLeft.y, inside.bottom());
        if (inside.empty() || top >= bottom || topRight.x <= inside.x || bottomRight.x <= inside.x ||
            topLeft.x >= inside.right() || bottomLeft.x >= inside.right()) {
            pieces.push_back(band);
            continue;
        }
        const Point upperLeft{across(topLeft, bottomLeft, top, -1), top};
        const Point upperRight{across(topRight, bottomRight, top, 1), top};
        const Point lowerLeft{across(topLeft, bottomLeft, bottom, -1), bottom};
        const Point lowerRight{across(topRight, bottomRight, bottom, 1), bottom};
        if (std::max(upperLeft.x, lowerLeft.x) > inside.x || std::min(upperRight.x, lowerRight.x) < inside.right())
            return false;
        if (top > topLeft.y)
            pieces.push_back({topLeft, topRight, upperRight, upperLeft});
        if (upperLeft.x < inside.x || lowerLeft.x < inside.x)
            pieces.push_back({upperLeft, Point{inside.x, top}, Point{inside.x, bottom}, lowerLeft});
        if (upperRight.x > inside.right() || lowerRight.x > inside.right())
            pieces.push_back({Point{inside.right(), top}, upperRight, lowerRight, Point{inside.right(), bottom}});
        if (bottom < bottomLeft.y)
            pieces.push_back({lowerLeft, lowerRight, bottomRight, bottomLeft});
    }
    return true;
}

} // namespace engine
