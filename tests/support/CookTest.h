#pragma once

#include "game/manager/DataMgr.h"
#include "support/Cook.h"
#include "support/GameTest.h"
#include "support/Looks.h"

#include <functional>
#include <span>

namespace test {

/// A touch that comes close to what an act asks for, and is not it.
struct Fumble {
    game::StepId step;
    std::string act;
    engine::Point from;
    engine::Point eachMove;
    int moves = 1;
};

/// The fixture for plays on the cook screen.
class CookTest : public GameTest {
protected:
    Cook cook{player};

    /// Launches the game and goes to the first customer, with that much gold.
    void startCooking(int purse = 0) {
        startAtHub();
        game::DataMgr::getInstance().incGold(purse - gold());
        cook.enter();
    }

    /// The same, and on to the beginning of a step of the candy that `cook` wishes for.
    void startAt(game::StepId step, int purse = 0) {
        startCooking(purse);
        cook.skipTo(step);
    }

    void sendAwayWhatGreetsAnArrival() {
        if (device.alert())
            device.choose(1);
        for (const char* button : {"xBtn", "okBtn"})
            if (player.sees(button))
                player.tap(button);
        player.wait(0.6s);
    }

    /// Makes each fumble of the list that is meant for the act of the step that has just begun to wait for the
    /// player. Before each the finger is lifted and the scene comes to rest for so long; after it, the act still waits
    /// and the scene looks as it did. Tells how many were made.
    int fumbleIn(std::span<const Fumble> fumbles, game::StepId step, const std::string& act, engine::Seconds rest,
                 const std::function<Look()>& look);

    [[nodiscard]] static int gold() { return game::DataMgr::getInstance().getGold(); }
    [[nodiscard]] static int hearts() { return game::DataMgr::getInstance().getExp(); }
};

} // namespace test
