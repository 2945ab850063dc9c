#include "game/manager/DataMgr.h"
#include "game/manager/FoodMgr.h"
#include "support/Shots.h"

TEST_P(Shots, Title) {
    start();
    player.wait(0.2s);
    shoot("splash");
    player.wait(2.4s);
    shoot("title-arriving");
    player.wait(2s);
    shoot("title");
    player.tap({240, 604});
    player.waitFor("interLoad");
    player.wait(0.3s);
    shoot("loading");
}

TEST_P(Shots, Hub) {
    startAtTitle();
    for (int dish = 0; dish < 6; ++dish)
        game::FoodMgr::getInstance().incDishNum();
    game::DataMgr::getInstance().incExp(640);
    game::DataMgr::getInstance().incGold(12480);
    player.tap({240, 604});
    waitForScreen();
    shoot("hub");
    player.tap({419, 225});
    player.wait(0.3s);
    shoot("hub-washing");
    player.tap("setupBtn");
    player.wait(2s);
    shoot("hub-set-up");
}
