#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Eight bits a channel, in the order that files and the graphics driver use.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel of(Colour colour);

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// A picture in main memory, row by row from the top, not premultiplied. `Codec.h` reads and writes it as a file,
/// and a `Texture` puts it on the screen.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent unless a filling is given.
    Bitmap(int width, int height, Pixel filling = {});

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] Rect area() const { return {0, 0, static_cast<float>(_width), static_cast<float>(_height)}; }

    [[nodiscard]] Pixel at(int x, int y) const { return _pixels[indexOf(x, y)]; }
    [[nodiscard]] Pixel& at(int x, int y) { return _pixels[indexOf(x, y)]; }
    [[nodiscard]] std::span<const Pixel> pixels() const { return _pixels; }
    [[nodiscard]] std::span<Pixel> pixels() { return _pixels; }

    /// Replaces the pixels under the source, whose top left corner goes to (x, y). What falls outside is dropped.
    void copyPixels(const Bitmap& source, int x, int y);
    /// The same, but what is there shows through the source's transparent parts.
    void draw(const Bitmap& source, int x, int y);

    /// A part of the picture; transparent where it reaches outside.
    [[nodiscard]] Bitmap cropped(const Rect& part) const;
    /// The whole picture stretched, smoothly, to another size.
    [[nodiscard]] Bitmap scaled(int width, int height) const;

    /// Multiplies every colour by its opacity, which is how the graphics driver wants it.
    void premultiply();

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    [[nodiscard]] std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace engine
