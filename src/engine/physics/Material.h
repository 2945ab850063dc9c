#pragma once

namespace engine {

/// What a shape is made of. Where two touch, their frictions and elasticities multiply. Density is mass a square
/// point, and gives a body its mass when it is not told one.
struct Material {
    float friction = 0.8F;
    float elasticity = 0;
    float density = 0.001F;
};

/// The stuff of most pieces of food: it grips and does not bounce.
inline constexpr Material WOOD{};
/// Slides almost without friction and bounces a little off what it meets.
inline constexpr Material ICE{.friction = 0.05F, .elasticity = 0.3F, .density = 0.0009F};
/// Grips hard and springs back.
inline constexpr Material RUBBER{.friction = 1, .elasticity = 0.8F, .density = 0.0015F};
/// Heavy and smooth.
inline constexpr Material STEEL{.friction = 0.4F, .elasticity = 0.2F, .density = 0.008F};

} // namespace engine
