#pragma once

/// How a player plays the steps at the sink, on the board and in a bowl on the table: washing, cutting, the mould, the
/// chocolate pen, the dumpling skin, the mortar, the mixing bowl, the basket and the ice-cube tray. A step's play lies
/// in the file of the place where it is played: StoveGestures.h on the range, MachineGestures.h at a machine that is
/// switched on, held or timed, BenchGestures.h at the sink, on the board or in a bowl; the moves that they share lie
/// in HandGestures.h.
namespace test {

class Cook;

void washFruit(Cook& cook);
void cutFruit(Cook& cook);
void makeMould(Cook& cook);
void fillMould(Cook& cook);
void unmould(Cook& cook);
void drawFace(Cook& cook);
void rollDough(Cook& cook);
void grindSesame(Cook& cook);
void workBowl(Cook& cook);
void fillBasket(Cook& cook);
void fillCubeTray(Cook& cook);

} // namespace test
