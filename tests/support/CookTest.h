#pragma once

#include "game/manager/DataMgr.h"
#include "support/Cook.h"
#include "support/GameTest.h"

namespace test {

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

    [[nodiscard]] static int gold() { return game::DataMgr::getInstance().getGold(); }
    [[nodiscard]] static int hearts() { return game::DataMgr::getInstance().getExp(); }
};

} // namespace test
