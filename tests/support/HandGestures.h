#pragma once

#include "support/Player.h"

#include <string_view>

/// The moves that the plays of the steps are made of, each with one kind of thing: a dispenser, a shaker, a tool that
/// stirs, a tap that is held, the butter, the egg. A step's play lies in the file of the place where it is played:
/// StoveGestures.h on the range, MachineGestures.h at a machine that is switched on, held or timed, BenchGestures.h at
/// the sink, on the board or in a bowl; the moves that they share lie here.
namespace test {

class Cook;

/// Waits until the act takes touches, and a moment more for what it brings in to settle.
Player& settleInto(Cook& cook, std::string_view act);

/// Takes hold of a jug, bottle or kettle and drags up far enough to make any of them pour. The finger stays down.
void tip(Player& player, engine::Point at);
/// Takes hold of a shaker, and shakes it once it is upside down. The finger stays down.
void shake(Player& player, engine::Point at, int times);
/// Circles clockwise round a point, one move a tick.
void circle(Player& player, engine::Point centre, int moves);
/// Cuts the butter once it has settled.
void cutButter(Player& player, engine::Point butter);
/// Knocks the egg twice and breaks it where it is held.
void breakEgg(Player& player, engine::Point egg, engine::Point held);

/// Tips a dispenser, or shakes a shaker six times, and holds it until the act has ended.
void pourUntilDone(Cook& cook, std::string_view act, engine::Point at);
void shakeUntilDone(Cook& cook, std::string_view act, engine::Point at);
/// Takes hold of the tool and goes round the vessel until the act has ended.
void stirUntilDone(Cook& cook, std::string_view act, engine::Point grip, engine::Point round);
/// Holds a tap down until the act that it serves has ended.
void holdUntilDone(Cook& cook, std::string_view act, engine::Point tap);

} // namespace test
