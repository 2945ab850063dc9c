#include "engine/HostPort.h"
#include "game/manager/AdMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/net/ConnectMgr.h"
#include "support/Shots.h"

using namespace game;

TEST_P(Shots, ExitDialog) {
    serverContent = assetDir() + "/server/showcase.json";
    useStandIns();
    start();
    player.waitFor("moregameBtn");
    // Presses back at most three times, half a second apart, and stops once the exit button shows,
    // so that a further press can't act on the open dialog.
    for (int press = 0; press < 3 && !player.sees("exitOk"); ++press) {
        player.pressBack();
        player.wait(0.5s);
    }
    EXPECT_TRUE(player.sees("exitOk"));
    shoot("exit");
    engine::runtime().host().resizeScreen({800, 480});
    shoot("exit-wide");
}

TEST_P(Shots, Samples) {
    serverContent = assetDir() + "/server/showcase.json";
    useStandIns();
    start();
    player.wait(6s);
    shoot("sample-banner");
    // Captured before the first sample opens, so none of them is in the photo that the share
    // sample borrows by reference.
    const auto photo = engine::runtime().captureStage({0, 30, 480, 425});

    const std::pair<const char*, std::function<void()>> samples[]{
        {"sample-interstitial", [] { AdMgr::getInstance().showFullBanner(1); }},
        {"sample-offerwall", [] { OfferwallMgr::getInstance().showGoldWall(); }},
        {"sample-store", [] { ConnectMgr::linkMarket("com.zarn.bakery"); }},
        {"sample-share", [&photo] { SaveMgr::shareImage(photo, "FOOD_"); }},
        {"sample-video", [] { AdMgr::getInstance().showVideoAd(VideoCallType::RandHeart); }},
    };
    for (const auto& [name, open] : samples) {
        open();
        player.wait(3.3s);
        shoot(name);
        player.pressBack();
        player.wait(1s);
    }
}
