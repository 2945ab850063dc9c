#pragma once

#include "support/Player.h"

/// How a player handles dispensers and paddles. The gestures leave the finger down.
namespace test {

class Cook;

/// Waits until the act takes touches, and a moment more for what it brings in to settle.
Player& settleInto(Cook& cook, std::string_view act);
/// Tips a dispenser, or shakes a shaker six times, and holds it until the act has ended.
void pourUntilDone(Cook& cook, std::string_view act, engine::Point at);
void shakeUntilDone(Cook& cook, std::string_view act, engine::Point at);

/// Takes hold of a jug, bottle or kettle and drags up far enough to make any of them pour.
void tip(Player& player, engine::Point at);
/// Takes hold of a shaker, and shakes it once it is upside down.
void shake(Player& player, engine::Point at, int times);
/// Circles clockwise round a point, one move a tick.
void circle(Player& player, engine::Point centre, int moves);

/// Plays the syrup step from the act that is on until the named one takes touches, or without a name to its end.
void playSyrupUntil(Cook& cook, std::string_view act);

} // namespace test
