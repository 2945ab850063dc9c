/*
 * Builds the finger movements that the cooking steps share out of presses, moves and releases of a
 * Player. The single moves act at once at the given points, while the functions that run until an
 * act is done first go through settleInto and then watch Cook::nowAct for a change. tip and shake
 * leave the finger down, so whoever calls them has to release it.
 */
#include "support/HandGestures.h"

#include "support/Cook.h"

namespace test {

using engine::Point;

Player& settleInto(Cook& cook, std::string_view act) {
    cook.waitForAct(act);
    cook.player.wait(0.35s);
    return cook.player;
}

void tip(Player& player, Point at) {
    player.press(at);
    player.moveTo(at + Point{0, -80});
}

void shake(Player& player, Point at, int times) {
    const Point overPan = at + Point{-70, -10};
    player.press(at);
    player.moveTo(overPan, 0.25s);
    for (int i = 0; i < times; ++i) {
        player.moveTo(overPan + Point{0, 40}, 0.08s);
        player.moveTo(overPan, 0.08s);
    }
}

void circle(Player& player, Point centre, int moves) {
    for (int i = 0; i < moves; ++i) {
        // Twelve degrees a move make 30 moves one full turn. The last of them stands at 348
        // degrees, so a next turn, which begins at 0, goes on evenly.
        const float angle = engine::radians(12 * static_cast<float>(i));
        player.moveTo(centre + Point{70 * std::cos(angle), 36 * std::sin(angle)});
    }
}

void cutButter(Player& player, Point butter) {
    player.wait(0.3s);
    player.drag(butter + Point{0, -20}, butter + Point{0, 60}, 0.2s);
}

void breakEgg(Player& player, Point egg, Point held) {
    for (int knock = 0; knock < 2; ++knock) {
        player.drag(egg, egg + Point{-40, 40}, 0.1s);
        player.wait(0.8s);
    }
    player.drag(held, held + Point{40, 0}, 0.1s);
}

void pourUntilDone(Cook& cook, std::string_view act, Point at) {
    tip(settleInto(cook, act), at);
    cook.player.waitUntil([act] { return Cook::nowAct() != act; });
    cook.player.release();
}

void shakeUntilDone(Cook& cook, std::string_view act, Point at) {
    shake(settleInto(cook, act), at, 6);
    // The finger lifts before the wait, so six shakes must be enough to end the act; otherwise
    // waitUntil gives up.
    cook.player.release();
    cook.player.waitUntil([act] { return Cook::nowAct() != act; });
}

void stirUntilDone(Cook& cook, std::string_view act, Point grip, Point round) {
    settleInto(cook, act);
    cook.player.press(grip);
    // The act is looked at only between full turns.
    while (Cook::nowAct() == act)
        circle(cook.player, round, 30);
    cook.player.release();
}

void holdUntilDone(Cook& cook, std::string_view act, Point tap) {
    settleInto(cook, act);
    cook.player.press(tap);
    cook.player.waitUntil([act] { return Cook::nowAct() != act; });
    cook.player.release();
}

} // namespace test
