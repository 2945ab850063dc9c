/*
 * Follows a single path through the promotions of the showcase content, from the title to the hub
 * and its settings. The order matters: closing one popup leads to the one shot next.
 */
#include "support/Shots.h"

TEST_P(Shots, Promotions) {
    serverContent = assetDir() + "/server/showcase.json";
    useStandIns();
    startAtTitle();
    shoot("house-ad");
    pressPlay();
    player.wait(1s);
    shoot("new-games");
    player.tap("xBtn");
    shoot("picture-notice");
    player.tap("poster");
    player.tap("noBtn");
    player.wait(0.5s);
    shoot("shop");
    player.tap("xBtn");
    player.wait(1s);
    shoot("hub-promoting");

    player.tap("setupBtn");
    player.tap("awardBtn");
    player.wait(1s);
    shoot("awards");
    player.tap("xBtn");
    player.wait(0.5s);
    player.tap("evtBtn");
    player.wait(0.5s);
    shoot("install-promotion");
}
