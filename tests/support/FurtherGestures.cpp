#include "support/FurtherGestures.h"

#include "support/Cook.h"
#include "support/StoveGestures.h"

namespace test {

using engine::Point;

namespace {

/// Where the steamers' backs take touches.
constexpr Point IN_STEAMER{240, 470};
constexpr Point PROP{400, 357};

/// Waits for an act and for its props to slide in.
Player& at(Cook& cook, std::string_view act) {
    cook.waitForAct(act);
    cook.player.wait(0.35s);
    return cook.player;
}

/// Holds a pourer tipped until it is empty.
void pour(Cook& cook, std::string_view act, Point at) {
    Player& player = test::at(cook, act);
    tip(player, at);
    player.waitUntil([act] { return Cook::nowAct() != act; });
    player.release();
}

} // namespace

void steamFood(Cook& cook) {
    at(cook, "addMat").drag(PROP, IN_STEAMER);
    at(cook, "fire").tap("fireBtn");
    Player& player = at(cook, "open");
    player.press(IN_STEAMER);
    player.moveTo(IN_STEAMER + Point{0, -10});
    player.release();
    at(cook, "removeMat").drag(IN_STEAMER, {80, 380});
}

void fillSteamBasket(Cook& cook) {
    at(cook, "fire").tap("fireBtn");
    at(cook, "addMat").drag(PROP, IN_STEAMER);
}

void cookInWidePot(Cook& cook) {
    constexpr Point BESIDE_POT{350, 350};
    pour(cook, "water", BESIDE_POT);
    at(cook, "fire").tap("fireBtn");
    for (int mat = 0; mat < 4; ++mat)
        at(cook, "addMat").drag({400, 360}, {240, 450});
    pour(cook, "sauce", BESIDE_POT);
    Player& player = at(cook, "waterMix");
    player.press({360, 430});
    circle(player, {250, 450}, 210);
    player.release();
}

void cookRice(Cook& cook) {
    pour(cook, "bowl", {390, 335});
    at(cook, "fire").tap("fireBtn");
}

} // namespace test
