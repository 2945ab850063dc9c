#include "support/StoveGestures.h"

#include "support/Cook.h"

namespace test {

using engine::Point;

Player& settleInto(Cook& cook, std::string_view act) {
    cook.waitForAct(act);
    cook.player.wait(0.35s);
    return cook.player;
}

void pourUntilDone(Cook& cook, std::string_view act, Point at) {
    tip(settleInto(cook, act), at);
    cook.player.waitUntil([act] { return Cook::nowAct() != act; });
    cook.player.release();
}

void shakeUntilDone(Cook& cook, std::string_view act, Point at) {
    shake(settleInto(cook, act), at, 6);
    cook.player.release();
    cook.player.waitUntil([act] { return Cook::nowAct() != act; });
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
        const float angle = engine::radians(12 * static_cast<float>(i));
        player.moveTo(centre + Point{70 * std::cos(angle), 36 * std::sin(angle)});
    }
}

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

} // namespace test
