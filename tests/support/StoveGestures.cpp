#include "support/StoveGestures.h"

#include "support/Cook.h"
#include "support/HandGestures.h"

namespace test {

using engine::Point;

namespace {

/// Where the steamers' backs take touches.
constexpr Point IN_STEAMER{240, 470};
constexpr Point PROP{400, 357};

} // namespace

void playSyrupUntil(Cook& cook, std::string_view act) {
    constexpr Point DISPENSER{340, 335};
    Player& player = cook.player;
    for (std::string_view now; now != "waterMix";) {
        player.waitUntil([] { return !Cook::nowAct().empty(); });
        player.wait(0.35s);
        now = Cook::nowAct();
        if (now == act)
            return;
        if (now == "fire") {
            player.tap("fireBtn");
            continue;
        }
        if (now == "waterMix") {
            player.press({360, 500});
            circle(player, {240, 500}, 210);
        } else if (now == "sugar" || now == "syrup") {
            shake(player, DISPENSER, 6);
        } else {
            tip(player, DISPENSER);
        }
        player.waitUntil([now] { return Cook::nowAct() != now; });
        player.release();
    }
}

void grill(Cook& cook) {
    Player& player = cook.player;
    settleInto(cook, "fire");
    player.tap({420, 400});
    settleInto(cook, "addMat");
    player.drag({430, 360}, {240, 490});
    shakeUntilDone(cook, "salt", {400, 400});
    shakeUntilDone(cook, "pepper", {400, 400});
    settleInto(cook, "removeMat");
    player.drag({244, 494}, {60, 400});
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

void steamFood(Cook& cook) {
    settleInto(cook, "addMat").drag(PROP, IN_STEAMER);
    settleInto(cook, "fire").tap("fireBtn");
    Player& player = settleInto(cook, "open");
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
    for (int mat = 0; mat < 4; ++mat)
        settleInto(cook, "addMat").drag({400, 360}, {240, 450});
    pourUntilDone(cook, "sauce", BESIDE_POT);
    Player& player = settleInto(cook, "waterMix");
    player.press({360, 430});
    circle(player, {250, 450}, 210);
    player.release();
}

void cookRice(Cook& cook) {
    pourUntilDone(cook, "bowl", {390, 335});
    settleInto(cook, "fire").tap("fireBtn");
}

} // namespace test
