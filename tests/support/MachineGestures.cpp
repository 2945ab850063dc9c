/*
 * Plays whole machine steps as series of acts, most of them awaited by name before the finger goes
 * to its spot. The acts have to come in the order written here, except in mix, which looks at the
 * act that is on and answers it.
 */
#include "support/MachineGestures.h"

#include "support/Cook.h"
#include "support/HandGestures.h"

namespace test {

using engine::Point;

void drink(Cook& cook) {
    holdUntilDone(cook, "ice", ICE_TAP);
    settleInto(cook, "move");
    // Carries the cup from under one tap to the other: x goes from 360 to 160, and the taps stand
    // at 365 and 135.
    cook.player.drag(CUP, CUP + Point{-200, 0});
    holdUntilDone(cook, "drink", DRINK_TAP);
}

void mix(Cook& cook) {
    Player& player = cook.player;
    // The empty act differs from "turnOn", so the loop runs at least once, and it ends after the
    // pass that has answered "turnOn". An act with no gesture here is just waited out.
    for (std::string_view act; act != "turnOn";) {
        player.waitUntil([] { return !Cook::nowAct().empty(); });
        player.wait(0.35s);
        // Read only after the pause, during which the act may have changed.
        act = Cook::nowAct();
        if (act == "addMat") {
            player.drag({400, 250}, {240, 480});
        } else if (act == "milk") {
            tip(player, MILK_PAIL);
            player.waitUntil([] { return Cook::nowAct() != "milk"; });
            player.release();
        } else if (act == "turnOn") {
            player.tap({235, 605});
        }
        player.waitUntil([act] { return Cook::nowAct() != act; });
    }
}

void whipCream(Cook& cook) {
    Player& player = cook.player;
    settleInto(cook, "butter");
    cutButter(player, {300, 500});
    pourUntilDone(cook, "cream", {350, 450});
    shakeUntilDone(cook, "sugar", {350, 450});
    settleInto(cook, "whisker");
    player.drag({300, 400}, {300, 480}, 0.2s);
    player.wait(0.1s);
    player.tap({300, 400});
    player.waitUntil([] { return Cook::nowAct() != "whisker"; });
}

void blendFruit(Cook& cook) {
    settleInto(cook, "open").swipe({240, 650}, {0, -30});
    for (int mat = 0; mat < 4; ++mat)
        settleInto(cook, "addMat").drag({400, 330}, {240, 470});
    settleInto(cook, "close").swipe({100, 650}, {30, 0});
    Player& player = settleInto(cook, "mix");
    // The finger takes hold at (100, 650), then circles round (120, 620), beginning at (190, 620).
    player.press({100, 650});
    while (Cook::nowAct() == "mix")
        circle(player, {120, 620}, 30);
    player.release();
}

void bakeInOven(Cook& cook) {
    constexpr Point ON_DOOR{240, 560};
    settleInto(cook, "close").swipe(ON_DOOR, {0, -60});
    Player& player = settleInto(cook, "timer");
    player.press({430, 350});
    // This hold lasts until the picture shows, whereas freeze holds its timer for a fixed two
    // seconds.
    player.waitUntil([] { return Player::sees("ovenTimerStart0000"); });
    player.release();
    player.wait(0.1s);
    player.tap({350, 420});
    settleInto(cook, "open").swipe(ON_DOOR, {0, 60});
}

void freeze(Cook& cook) {
    // Stage y grows downwards, so a stroke up is negative.
    constexpr Point UP{0, -90};
    constexpr Point DOWN{0, 90};
    settleInto(cook, "putIn").swipe({240, 400}, DOWN);
    settleInto(cook, "close").swipe({240, 600}, UP);
    settleInto(cook, "timer").press({430, 350});
    cook.player.wait(2s);
    cook.player.release();
    cook.player.tap({350, 420});
    settleInto(cook, "open").swipe({240, 480}, DOWN);
    settleInto(cook, "putOut").swipe({240, 520}, UP);
}

} // namespace test
