#pragma once

#include "engine/core/Geometry.h"
#include "game/cook/StepId.h"

#include <string_view>

namespace test {

class Cook;

/// How a player works the grill, the square pan, the drink machine, the mixer and the ice-cube tray.
void grill(Cook& cook);
void drink(Cook& cook);
void fillCubeTray(Cook& cook);
void mix(Cook& cook);

/// The middles of the drink machine's taps and of the cup where it starts.
inline constexpr engine::Point ICE_TAP{365, 364};
inline constexpr engine::Point DRINK_TAP{135, 381};
inline constexpr engine::Point CUP{360, 590};
/// Where the mixer's milk pail takes a finger.
inline constexpr engine::Point MILK_PAIL{350, 220};

/// Holds a tap down until the act that it serves has ended.
void holdUntilDone(Cook& cook, std::string_view act, engine::Point tap);

/// Queues a step that no recipe holds, twice, and starts it.
void startFurther(game::StepId step, int times = 2);

/// Plays the step that is on until the act has taken touches for so many ticks, and walks out there by the back
/// button.
void walkOutDuring(Cook& cook, std::string_view act, int ticksIn = 20);

} // namespace test
