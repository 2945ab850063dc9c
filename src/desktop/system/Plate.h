#pragma once

#include "engine/core/Colour.h"
#include "engine/render/Texture.h"

namespace desktop {

inline constexpr engine::Colour COCOA = engine::Colour::rgb(0x4F1A17);
inline constexpr engine::Colour CREAM = engine::Colour::rgb(0xFFF6E5);

/// A rounded, outlined slab with a darker lower lip. The device's panels and buttons are made of these because their
/// sizes follow texts that are only known when they open.
struct Plate {
    engine::Colour face;
    engine::Colour lip;
    engine::Colour outline = COCOA;
    float radius = 24;
    float lipHeight = 6;
    bool glossy = false;

    [[nodiscard]] engine::Texture paint(engine::Size size) const;
};

inline constexpr Plate PANEL{.face = CREAM, .lip = engine::Colour::rgb(0xF5D9A8), .radius = 30, .lipHeight = 8};
inline constexpr Plate GREEN_JELLY{engine::Colour::rgb(0x8CCB4A), engine::Colour::rgb(0x5E9E2E), COCOA, 24, 6, true};
inline constexpr Plate PINK_JELLY{engine::Colour::rgb(0xFF5C7A), engine::Colour::rgb(0xD23A5C), COCOA, 24, 6, true};

} // namespace desktop
