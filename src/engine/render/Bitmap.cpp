/*
 * Provides the pixel work behind Bitmap: copying, blending, cropping, scaling and premultiplying.
 * Copying and blending share overlay(), which clips the source to the target and leaves the choice
 * of each pixel to a callback. Blending and scaling share Mixture, which weighs colours by
 * opacity. Both expect colours that are not premultiplied, so premultiply() belongs after them.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>

namespace engine {

namespace {

std::uint8_t toByte(float value) {
    // The limits are tested first, since converting a float outside the byte's range is undefined.
    // Adding a half rounds to nearest.
    return value <= 0 ? 0 : value >= 255 ? 255 : static_cast<std::uint8_t>(value + 0.5F);
}

/// A weighted sum of pixels. Colours count by their opacity, or transparent ones would darken the edges.
class Mixture {
public:
    void add(Pixel pixel, float weight) {
        // Opaque red and a clear pixel at half weight each give full red at opacity 128, not a
        // darker red.
        const float share = weight * pixel.a;
        _r += share * pixel.r;
        _g += share * pixel.g;
        _b += share * pixel.b;
        _a += share;
    }

    [[nodiscard]] Pixel result() const {
        // Without any opacity there is no colour to recover, and the division would be by zero.
        return _a > 0 ? Pixel{toByte(_r / _a), toByte(_g / _a), toByte(_b / _a), toByte(_a)} : Pixel{};
    }

private:
    float _r = 0;
    float _g = 0;
    float _b = 0;
    float _a = 0;
};

template <typename Combine>
void overlay(Bitmap& target, const Bitmap& source, int left, int top, Combine combine) {
    // A source 10 wide placed at -3 fills columns 0 to 6 from its own columns 3 to 9.
    const int right = std::min(target.width(), left + source.width());
    const int bottom = std::min(target.height(), top + source.height());
    for (int y = std::max(top, 0); y < bottom; ++y)
        for (int x = std::max(left, 0); x < right; ++x)
            target.at(x, y) = combine(target.at(x, y), source.at(x - left, y - top));
}

/// The two source pixels around the centre of a target pixel, and how near the second is.
struct Neighbours {
    int first;
    int second;
    float nearness;
};

Neighbours neighboursOf(int index, int targetLength, int sourceLength) {
    const float ratio = static_cast<float>(sourceLength) / static_cast<float>(targetLength);
    // Measured between pixel centres. Going from 4 pixels to 2, index 0 gives 0.5, an even mix of
    // pixels 0 and 1. Going from 2 to 4, index 0 would give -0.25 and is held at 0.
    const float centre = std::max((static_cast<float>(index) + 0.5F) * ratio - 0.5F, 0.0F);
    const int first = static_cast<int>(centre);
    // At the far edge the second neighbour is the last pixel again, never one beyond it.
    return {first, std::min(first + 1, sourceLength - 1), centre - static_cast<float>(first)};
}

} // namespace

Pixel Pixel::of(Colour colour) {
    return {toByte(colour.r * 255), toByte(colour.g * 255), toByte(colour.b * 255), toByte(colour.a * 255)};
}

Bitmap::Bitmap(int width, int height, Pixel filling)
    : _width(width), _height(height), _pixels(indexOf(0, height), filling) {}

void Bitmap::copyPixels(const Bitmap& source, int x, int y) {
    overlay(*this, source, x, y, [](Pixel /*under*/, Pixel over) { return over; });
}

void Bitmap::draw(const Bitmap& source, int x, int y) {
    overlay(*this, source, x, y, [](Pixel under, Pixel over) {
        Mixture mixture;
        mixture.add(over, 1);
        // The lower pixel counts only as far as the upper lets it through: half-clear at 128 over
        // opaque gives 128 + 127 = 255, and an opaque upper one hides it.
        mixture.add(under, 1 - static_cast<float>(over.a) / 255);
        return mixture.result();
    });
}

Bitmap Bitmap::cropped(const Rect& part) const {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    Bitmap result{whole(part.width), whole(part.height)};
    // A negative offset brings the part's corner to the origin. Pixels that the source does not
    // reach keep their transparent filling.
    result.copyPixels(*this, -whole(part.x), -whole(part.y));
    return result;
}

Bitmap Bitmap::scaled(int width, int height) const {
    Bitmap result{width, height};
    // An empty picture has no neighbours to read, so the result stays transparent.
    if (_pixels.empty())
        return result;
    for (int y = 0; y < height; ++y) {
        const Neighbours rows = neighboursOf(y, height, _height);
        for (int x = 0; x < width; ++x) {
            const Neighbours columns = neighboursOf(x, width, _width);
            Mixture mixture;
            // The four weights add up to 1. With nearness 0.5 across and 0.25 down they are 0.375
            // twice, then 0.125 twice.
            mixture.add(at(columns.first, rows.first), (1 - columns.nearness) * (1 - rows.nearness));
            mixture.add(at(columns.second, rows.first), columns.nearness * (1 - rows.nearness));
            mixture.add(at(columns.first, rows.second), (1 - columns.nearness) * rows.nearness);
            mixture.add(at(columns.second, rows.second), columns.nearness * rows.nearness);
            result.at(x, y) = mixture.result();
        }
    }
    return result;
}

void Bitmap::premultiply() {
    for (Pixel& pixel : _pixels) {
        if (pixel.a == 255)
            continue;
        // Adding 127 rounds the whole-number division to nearest: 200 at opacity 128 becomes 100.
        // A second call would darken translucent pixels again.
        pixel.r = static_cast<std::uint8_t>((pixel.r * pixel.a + 127) / 255);
        pixel.g = static_cast<std::uint8_t>((pixel.g * pixel.a + 127) / 255);
        pixel.b = static_cast<std::uint8_t>((pixel.b * pixel.a + 127) / 255);
    }
}

} // namespace engine
