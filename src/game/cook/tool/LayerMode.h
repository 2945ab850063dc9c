#pragma once

/// The values of a vessel's command that names one of its layers, such as a piece of food in it.
namespace game::layer {

inline constexpr float DROP_IN = 0;
inline constexpr float SHOW_AGAIN = 1;
inline constexpr float HIDE = 2;

/// Of a lid.
inline constexpr float CLOSE = 0;
inline constexpr float OPEN = 1;

} // namespace game::layer
