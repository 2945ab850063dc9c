/*
 * Shoots the screens around the cooking: title, hub, wardrobe, level and help. Progress such as
 * experience, gold and dirty dishes is put straight into the managers, and the player then opens
 * the screens by tapping.
 */
#include "game/base/Text.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FoodMgr.h"
#include "game/manager/HeartMgr.h"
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
    // Dishes, experience and gold are set at the title, so the hub already has them when it opens.
    for (int dish = 0; dish < 6; ++dish)
        game::FoodMgr::getInstance().incDishNum();
    game::DataMgr::getInstance().incExp(640);
    game::DataMgr::getInstance().incGold(12480);
    pressPlay();
    shoot("hub");
    player.tap({419, 225});
    player.wait(0.3s);
    shoot("hub-washing");
    player.tap("setupBtn");
    player.wait(2s);
    shoot("hub-set-up");
}

TEST_P(Shots, Wardrobe) {
    startAtHub();
    game::DataMgr::getInstance().incExp(640);
    player.tap("dorvaBtn");
    waitForScreen();
    // Tab buttons are named by mode and number: "cateBtn0" to "cateBtn5", then, after a tap on
    // "houseCateBtn", "cateHBtn0" to "cateHBtn3".
    for (const auto& [mode, tabs] : {std::pair{"cateBtn", 6}, {"cateHBtn", 4}}) {
        for (int tab = 0; tab < tabs; ++tab) {
            player.tap(mode + std::to_string(tab));
            player.tap({353, 660});
            player.wait(0.5s);
            shoot(std::string("wardrobe-") + mode + std::to_string(tab));
        }
        player.tap("houseCateBtn");
    }
    player.drag({450, 660}, {50, 660}, 0.6s);
    player.wait(2s);
    shoot("wardrobe-locked");
}

TEST_P(Shots, Level) {
    startAtHub();
    game::DataMgr::getInstance().incExp(1000);
    player.tap("heartBg0001");
    player.wait(0.5s);
    shoot("level");
    game::HeartMgr::getInstance().makeHeart({240, 400}, 60, 1);
    // Looks for the popup by its localised title, so the wait doesn't hang on one language.
    player.waitFor(game::localised("hPopTitle"));
    player.wait(2.4s);
    shoot("level-up");
}

TEST_P(Shots, Help) {
    startAtHub();
    player.tap("setupBtn");
    player.tap("helpBtn");
    player.tap({240, 400});
    shoot("help");
}
