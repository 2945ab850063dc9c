/*
 * Plays each further step as a fixed run of touches, act by act. settleInto names the act that the
 * next touch is for and hands back the player, so the calls must stand in the order in which the
 * step goes through its acts. Pours and shakes go on until their act is done, and other moves are
 * made a set number of times or until a picture or act changes. The points are fixed places on the
 * screen, and have to follow the layout if it moves.
 */
#include "support/FurtherGestures.h"

#include "support/Cook.h"
#include "support/StoveGestures.h"

namespace test {

using engine::Point;

namespace {

/// Where the steamers' backs take touches.
constexpr Point IN_STEAMER{240, 470};
constexpr Point PROP{400, 357};

} // namespace

void steamFood(Cook& cook) {
    settleInto(cook, "addMat").drag(PROP, IN_STEAMER);
    settleInto(cook, "fire").tap("fireBtn");
    Player& player = settleInto(cook, "open");
    // A short pull of 10 while the finger is down, in place of a tap.
    player.press(IN_STEAMER);
    player.moveTo(IN_STEAMER + Point{0, -10});
    player.release();
    settleInto(cook, "removeMat").drag(IN_STEAMER, {80, 380});
}

void fillSteamBasket(Cook& cook) {
    settleInto(cook, "fire").tap("fireBtn");
    settleInto(cook, "addMat").drag(PROP, IN_STEAMER);
}

void cookInWidePot(Cook& cook) {
    constexpr Point BESIDE_POT{350, 350};
    pourUntilDone(cook, "water", BESIDE_POT);
    settleInto(cook, "fire").tap("fireBtn");
    // Settles into the act again for each of the four, so that no drag begins before the act is
    // ready for it.
    for (int mat = 0; mat < 4; ++mat)
        settleInto(cook, "addMat").drag({400, 360}, {240, 450});
    pourUntilDone(cook, "sauce", BESIDE_POT);
    Player& player = settleInto(cook, "waterMix");
    player.press({360, 430});
    circle(player, {250, 450}, 210);
    player.release();
}

void rollDough(Cook& cook) {
    constexpr int ROLLS = 3;
    for (int roll = 0; roll < ROLLS; ++roll) {
        Player& player = settleInto(cook, "roll");
        player.press({240, 535});
        // Up and down over the board until the sheet is done, a move a frame.
        for (int move = 0; Cook::nowAct() == "roll" && move < 200; ++move) {
            // A wave of 22 moves: y is 480 at phase 0, 590 at phase 11 and 490 at phase 21, then
            // 480 again. The limit of 200 moves ends the roll even if the act never does, and the
            // test can then fail instead of hanging.
            const int phase = move % 22;
            player.moveTo(Point{240, 480 + 10 * static_cast<float>(phase < 11 ? phase : 22 - phase)});
        }
        // Each of the three rolls is a press of its own, so the finger must be up before the next
        // begins.
        player.release();
        player.wait(0.4s);
    }
}

void cookRice(Cook& cook) {
    pourUntilDone(cook, "bowl", {390, 335});
    settleInto(cook, "fire").tap("fireBtn");
}

void bakeInOven(Cook& cook) {
    constexpr Point ON_DOOR{240, 560};
    settleInto(cook, "close").swipe(ON_DOOR, {0, -60});
    Player& player = settleInto(cook, "timer");
    player.press({430, 350});
    // The finger stays down until the timer shows this picture; how long that takes is left to the
    // game.
    player.waitUntil([] { return Player::sees("ovenTimerStart0000"); });
    player.release();
    player.wait(0.1s);
    player.tap({350, 420});
    // The opposite of the swipe that closed the door.
    settleInto(cook, "open").swipe(ON_DOOR, {0, 60});
}

void grindSesame(Cook& cook) {
    constexpr Point IN_MORTAR{240, 520};
    constexpr Point PESTLE{240, 500};
    settleInto(cook, "addMat").drag({400, 380}, IN_MORTAR);
    // This drag already belongs to the mashing act, which is why the same act is settled into
    // twice: once to bring something to the mortar, and once for the strokes.
    settleInto(cook, "sesameMash").drag({400, 380}, IN_MORTAR);
    Player& player = settleInto(cook, "sesameMash");
    player.press(PESTLE);
    // Ten strokes, each from y 500 to 530 and back, in one press.
    for (int stroke = 0; stroke < 10; ++stroke) {
        player.moveTo(PESTLE + Point{0, 30});
        player.moveTo(PESTLE);
    }
    player.release();
    shakeUntilDone(cook, "sugar", {350, 380});
    shakeUntilDone(cook, "cinnamon", {350, 380});
    Player& stirrer = settleInto(cook, "sesameMix");
    stirrer.press({350, 440});
    circle(stirrer, {240, 530}, 210);
    stirrer.release();
}

void blendFruit(Cook& cook) {
    settleInto(cook, "open").swipe({240, 650}, {0, -30});
    for (int mat = 0; mat < 4; ++mat)
        settleInto(cook, "addMat").drag({400, 330}, {240, 470});
    settleInto(cook, "close").swipe({100, 650}, {30, 0});
    Player& player = settleInto(cook, "mix");
    player.press({100, 650});
    // The act is looked at between circles, so the one during which it ends is still finished
    // before the finger is lifted.
    while (Cook::nowAct() == "mix")
        circle(player, {120, 620}, 30);
    player.release();
}

} // namespace test
