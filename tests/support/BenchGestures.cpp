/*
 * Plays the acts at the workbench by hand: washing, cutting, moulding, drawing faces, rolling,
 * grinding and filling. Each function goes through its step's acts in the game's order;
 * settleInto() names the act and returns the player, who then makes the gesture at fixed stage
 * positions. Where an act's length isn't fixed, the code watches Cook::nowAct() and goes on until
 * the name changes. Which acts come up can depend on the recipe, so some functions branch on the
 * controller's choices or on the first act.
 */
#include "support/BenchGestures.h"

#include "support/Cook.h"
#include "support/HandGestures.h"

namespace test {

using engine::Point;

namespace {

// Swipe offsets in stage units; y grows downwards, so UP is negative.
constexpr Point UP{0, -90};
constexpr Point DOWN{0, 90};
constexpr Point LEFT{-90, 0};
constexpr Point RIGHT{90, 0};

void peelKiwi(Cook& cook) {
    Player& player = settleInto(cook, "peel");
    player.press({220, 540});
    // Ends as soon as the act changes; the limit of 40 strokes keeps a kiwi that never gets done
    // from looping forever.
    for (int stroke = 0; stroke < 40 && Cook::nowAct() == "peel"; ++stroke) {
        // Eight lanes from x 150 to 290, then over again: stroke 9 is back in lane 1, at 170. The
        // finger stays down between strokes.
        const auto x = static_cast<float>(150 + stroke % 8 * 20);
        player.moveTo({x, 400});
        player.moveTo({x, 610}, 0.25s);
    }
    player.release();
}

} // namespace

void washFruit(Cook& cook) {
    settleInto(cook, "addMat").drag({420, 325}, {240, 505});
    settleInto(cook, "wash").press({240, 520});
    circle(cook.player, {240, 520}, 210);
    cook.player.release();
    settleInto(cook, "removeMat").drag({240, 505}, {80, 400});
}

void cutFruit(Cook& cook) {
    // Material 0 is two berries, each hulled and then cut once. The others are peeled first and
    // take four cuts, from right to left.
    if (Cook::controller().choices().mMat == 0) {
        for (int berry = 0; berry < 2; ++berry) {
            settleInto(cook, "hull").tap({245, 470});
            settleInto(cook, "cut").swipe({240, 470}, DOWN);
        }
        return;
    }
    peelKiwi(cook);
    for (const float x : {250.0F, 215.0F, 180.0F, 145.0F})
        settleInto(cook, "cut").swipe({x, 470}, DOWN);
}

void makeMould(Cook& cook) {
    settleInto(cook, "cut").swipe({300, 570}, LEFT);
    settleInto(cook, "remove").drag({240, 460}, {90, 420});
    settleInto(cook, "stick").swipe({242, 740}, UP);
}

void fillMould(Cook& cook) {
    // Without fruit the "addMat" act is left out, so waiting for it would stall the step.
    if (Cook::controller().choices().hasFruit())
        settleInto(cook, "addMat").drag({390, 350}, {240, 530});
    settleInto(cook, "stick").swipe({242, 680}, UP);
    tip(settleInto(cook, "kettle"), {365, 310});
    // The kettle is held tipped until the act is over; letting go sooner would cut the pouring
    // short.
    cook.player.waitUntil([] { return Cook::nowAct() != "kettle"; });
    cook.player.release();
}

void unmould(Cook& cook) {
    settleInto(cook, "cut").swipe({240, 520}, DOWN);
    settleInto(cook, "remove").drag({242, 515}, {90, 440});
}

void drawFace(Cook& cook) {
    // Captures the cook by reference, and covers the parts that need one tap only; swiped and
    // dragged parts are written out.
    const auto dab = [&](std::string_view part, Point place) { settleInto(cook, part).tap(place); };
    // Material 2 has a face of four parts. The others have eleven, of which "part2_1" and
    // "part2_2" are dragged in from the side.
    if (Cook::controller().choices().mMat == 2) {
        dab("part1_1", {215, 475});
        dab("part1_2", {265, 475});
        settleInto(cook, "part1_3").swipe({200, 495}, RIGHT);
        settleInto(cook, "part1_4").swipe({200, 514}, RIGHT);
        return;
    }
    dab("earL", {160, 520});
    dab("earR", {320, 520});
    settleInto(cook, "part2_1").drag({300, 340}, {240, 495});
    settleInto(cook, "part2_2").drag({420, 340}, {240, 495});
    dab("part2_3", {170, 430});
    dab("part2_4", {310, 430});
    dab("part2_5", {240, 500});
    dab("part2_6", {205, 475});
    dab("part2_7", {275, 475});
    dab("part2_8", {240, 490});
    dab("part2_9", {240, 503});
}

void rollDough(Cook& cook) {
    constexpr int ROLLS = 3;
    for (int roll = 0; roll < ROLLS; ++roll) {
        Player& player = settleInto(cook, "roll");
        player.press({240, 535});
        // Up and down over the board until the sheet is done, a move a frame.
        for (int move = 0; Cook::nowAct() == "roll" && move < 200; ++move) {
            // A triangle wave of 22 moves: y climbs from 480 to 590 and returns. Move 5 is at 530,
            // and move 15, with 22 - 15 = 7, at 550.
            const int phase = move % 22;
            player.moveTo(Point{240, 480 + 10 * static_cast<float>(phase < 11 ? phase : 22 - phase)});
        }
        player.release();
        // All three rolls have the act name "roll", so the name can't tell one from the next; the
        // pause sets them apart.
        player.wait(0.4s);
    }
}

void grindSesame(Cook& cook) {
    constexpr Point IN_MORTAR{240, 520};
    constexpr Point PESTLE{240, 500};
    settleInto(cook, "addMat").drag({400, 380}, IN_MORTAR);
    // The same act is played in two parts: this drag into the mortar, then the ten strokes of the
    // pestle below.
    settleInto(cook, "sesameMash").drag({400, 380}, IN_MORTAR);
    Player& player = settleInto(cook, "sesameMash");
    player.press(PESTLE);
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

void workBowl(Cook& cook) {
    Player& player = cook.player;
    // The act's name has to be known before the branch: an empty one would be taken for the flour
    // recipe.
    player.waitUntil([] { return !Cook::nowAct().empty(); });
    if (Cook::nowAct() == "addMat") {
        settleInto(cook, "addMat");
        player.drag({400, 380}, {240, 500});
        settleInto(cook, "addPounder");
        player.drag({400, 300}, {240, 420});
        settleInto(cook, "pound");
        player.press({240, 440});
        for (int stroke = 0; stroke < 3; ++stroke) {
            player.moveTo({240, 420});
            player.moveTo({240, 440});
        }
        player.release();
        return;
    }
    pourUntilDone(cook, "wheat", {350, 350});
    pourUntilDone(cook, "rice", {380, 380});
    pourUntilDone(cook, "milk", {330, 380});
    shakeUntilDone(cook, "sugar", {350, 350});
    shakeUntilDone(cook, "salt", {380, 380});
    shakeUntilDone(cook, "baking", {320, 380});
    stirUntilDone(cook, "wheatMix", {350, 420}, {240, 490});
}

void fillBasket(Cook& cook) {
    Player& player = cook.player;
    settleInto(cook, "dough");
    tip(player, {360, 420});
    player.release();
    // The basket is bound once it is full, whenever that is.
    for (std::string_view now = "dough"; now == "dough" || now == "basket"; now = Cook::nowAct()) {
        player.tap({240, 500});
        player.wait(0.2s);
    }
}

void fillCubeTray(Cook& cook) {
    settleInto(cook, "milk");
    tip(cook.player, {380, 420});
    // Keeps pouring until the milk act ends, and only then lifts the finger.
    cook.player.waitUntil([] { return Cook::nowAct() != "milk"; });
    cook.player.release();
}

} // namespace test
