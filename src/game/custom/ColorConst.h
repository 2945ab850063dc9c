#pragma once

#include "engine/core/Colour.h"

/// The colours that the steps hand to pourers, shakers, the colouring bottle and the kettle for their particles.
namespace game::ColorConst {

inline constexpr engine::Colour WHITE{1, 1, 0.9F, 1};
inline constexpr engine::Colour YELLOW{1, 0.9F, 0, 1};
inline constexpr engine::Colour PINK{1, 0.6F, 0.6F, 1};
inline constexpr engine::Colour GREEN{0, 0.6F, 0, 1};
inline constexpr engine::Colour RED{1, 0, 0, 1};
inline constexpr engine::Colour BROWN{0.4F, 0, 0, 1};
inline constexpr engine::Colour CARAMEL{0.9F, 0.5F, 0.2F, 1};
inline constexpr engine::Colour PURPLE{0.8F, 0, 1, 1};
inline constexpr engine::Colour BLUE{0, 0.5F, 1, 1};
inline constexpr engine::Colour ICE_BLUE{0.4F, 0.9F, 1, 0.6F};
inline constexpr engine::Colour ORNAGE{1, 0.6F, 0, 1};
inline constexpr engine::Colour IVORY{1, 0.9F, 0.7F, 1};
inline constexpr engine::Colour YELLOW_GREEN{0.6F, 1, 0.2F, 1};

} // namespace game::ColorConst
