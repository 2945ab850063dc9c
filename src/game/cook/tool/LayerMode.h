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

/// The values of the command of a brush that is dipped into a vessel.
namespace game::brush {

inline constexpr float DIP = 0;
inline constexpr float LIFT = 1;
inline constexpr float SHOW = 2;
inline constexpr float HIDE = 3;

} // namespace game::brush

/// The values of the command of a turner, which comes in to roast what lies in the pan, or goes.
namespace game::turner {

inline constexpr float START = 0;
inline constexpr float STOP = 1;

} // namespace game::turner
