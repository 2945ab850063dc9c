#pragma once

#include <string_view>

/// How a player plays the steps on the range: the syrup, the grill, the pot, the saucepan, the steamer, the steam
/// basket, the wide pot and the rice pot. A step's play lies in the file of the place where it is played:
/// StoveGestures.h on the range, MachineGestures.h at a machine that is switched on, held or timed, BenchGestures.h at
/// the sink, on the board or in a bowl; the moves that they share lie in HandGestures.h.
namespace test {

class Cook;

/// Plays the syrup step from the act that is on until the named one takes touches, or without a name to its end.
void playSyrupUntil(Cook& cook, std::string_view act);
void grill(Cook& cook);
void cookInPot(Cook& cook);
void meltChocolate(Cook& cook);
void steamFood(Cook& cook);
void fillSteamBasket(Cook& cook);
void cookInWidePot(Cook& cook);
void cookRice(Cook& cook);

} // namespace test
