#include "support/HandGestures.h"

#include "game/cook/CookObj.h"
#include "support/Cook.h"
#include "support/StoveGestures.h"

namespace test {

using engine::Point;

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

void stirUntilDone(Cook& cook, std::string_view act, Point grip, Point round) {
    settleInto(cook, act);
    cook.player.press(grip);
    while (Cook::nowAct() == act)
        circle(cook.player, round, 30);
    cook.player.release();
}

void cookInPot(Cook& cook) {
    Player& player = cook.player;
    settleInto(cook, "fire");
    player.tap({420, 370});
    settleInto(cook, "butter");
    cutButter(player, {312, 412});
    settleInto(cook, "egg");
    breakEgg(player, {430, 320}, {240, 370});
    settleInto(cook, "addMat");
    player.drag({400, 360}, {240, 440});
    pourUntilDone(cook, "lemonLiquid", {350, 350});
    stirUntilDone(cook, "lemonLiquidMix", {320, 430}, {240, 430});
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

void meltChocolate(Cook& cook) {
    Player& player = cook.player;
    pourUntilDone(cook, "water", {360, 380});
    settleInto(cook, "fire");
    player.tap({420, 400});
    settleInto(cook, "choco");
    player.drag({366, 376}, {366, 326}, 0.1s);
    stirUntilDone(cook, "chocoMix", {360, 330}, {240, 480});
    settleInto(cook, "addMat");
    player.drag({400, 354}, {240, 440});
    settleInto(cook, "removeMat");
    player.drag({240, 460}, {60, 354});
}

void workBowl(Cook& cook) {
    Player& player = cook.player;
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

} // namespace test
