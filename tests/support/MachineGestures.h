#pragma once

#include "engine/core/Geometry.h"

/// How a player plays the steps at a machine that is switched on, held or timed: the drink machine, the mixer, the
/// hand mixer, the blender, the oven and the freezer. A step's play lies in the file of the place where it is played:
/// StoveGestures.h on the range, MachineGestures.h at a machine that is switched on, held or timed, BenchGestures.h at
/// the sink, on the board or in a bowl; the moves that they share lie in HandGestures.h.
namespace test {

class Cook;

void drink(Cook& cook);
void mix(Cook& cook);
void whipCream(Cook& cook);
void blendFruit(Cook& cook);
void bakeInOven(Cook& cook);
void freeze(Cook& cook);

/// The middles of the drink machine's taps and of the cup where it starts.
inline constexpr engine::Point ICE_TAP{365, 364};
inline constexpr engine::Point DRINK_TAP{135, 381};
inline constexpr engine::Point CUP{360, 590};
/// Where the mixer's milk pail takes a finger.
inline constexpr engine::Point MILK_PAIL{350, 220};

} // namespace test
