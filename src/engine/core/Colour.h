#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and opacity, each from 0 to 1, not premultiplied.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Colour rgb(std::uint32_t hex, float alpha = 1) {
        const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour WHITE = Colour::rgb(0xFFFFFF);
inline constexpr Colour BLACK = Colour::rgb(0x000000);

} // namespace engine
