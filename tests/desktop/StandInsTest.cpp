/*
 * Plays the game with sample advertisements, offerwalls and a sample store in place of the phone's
 * services, and checks what the player sees, hears and is paid. The fixture switches the samples
 * on before it starts the game, then waits three seconds so that a test begins with the music
 * running. A test opens a sample through the game's managers, works it by taps or the back key,
 * and mostly ends in one shared check that the game has returned. Time passes through the player's
 * waits, so a result is read after a wait long enough for it to appear.
 */
#include "game/base/AppCodes.h"
#include "game/extensions/ContactMgr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/net/ConnectMgr.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace desktop {
namespace {

using namespace game;
using testing::Contains;
using testing::IsEmpty;

/// The real game at its title, with the samples in the place of the phone's extensions.
struct Samples : test::GameTest {
    static constexpr engine::Point MIDDLE{240, 400};

    Samples() {
        useStandIns();
        start();
        player.wait(3s);
    }

    // Looks at both layers, since a sample left open would still catch touches in the system layer
    // even if the game's own stage had become touchable again.
    void expectTheGameBack() {
        player.wait(1s);
        EXPECT_NE(stage().targetAt(MIDDLE), nullptr);
        EXPECT_EQ(engine::runtime().system().targetAt(MIDDLE), nullptr);
        EXPECT_THAT(sounds.audible(), Contains("music0"));
        EXPECT_TRUE(player.sees("sampleBanner"));
    }
};

TEST_F(Samples, AnInterstitialHidesAndSilencesTheGameUntilItIsClosedEitherWay) {
    EXPECT_THAT(sounds.audible(), Contains("music0"));
    for (const bool byKey : {false, true}) {
        ASSERT_TRUE(AdMgr::getInstance().showFullBanner(1));
        player.wait(0.5s);
        EXPECT_EQ(stage().targetAt(MIDDLE), nullptr);
        EXPECT_THAT(sounds.audible(), IsEmpty());
        byKey ? player.pressBack() : player.tap("sampleClose");
        expectTheGameBack();
        // The back key that closed the advertisement must be used up by it and not reach the game,
        // where it would open the exit dialog.
        EXPECT_FALSE(player.sees("exitOk"));
    }
}

TEST_F(Samples, EachNetworkPaysOnceForAWholeVideoAndNothingForOneClosedEarly) {
    for (const bool first : {true, false}) {
        // Swapping the two values makes the other network's video play: 0 and 1 bring video A, 1
        // and 0 bring video B.
        AdMgr::getInstance().init({.videoValueUnity = first ? 0 : 1, .videoValueAdmob = first ? 1 : 0});
        std::vector<int> paid;
        const VideoPayload payload{.onDouble = [&paid](int multiplier) { paid.push_back(multiplier); }};

        AdMgr::getInstance().showVideoAd(VideoCallType::Double, payload);
        player.wait(1s);
        EXPECT_TRUE(player.reads(first ? "Sample video A" : "Sample video B"));
        player.wait(6s);
        // Seven seconds have passed, enough for the whole video, and the multiplier 2 has come
        // exactly once. The list lives for one pass, so the same expectation after the second
        // video shows that closing at 4.5 seconds added nothing.
        EXPECT_EQ(paid, std::vector{2});
        expectTheGameBack();

        AdMgr::getInstance().showVideoAd(VideoCallType::Double, payload);
        player.wait(4.5s);
        player.tap("sampleClose");
        expectTheGameBack();
        EXPECT_EQ(paid, std::vector{2});
        EXPECT_TRUE(player.reads("watch the video ad until the end"));
        player.tap("okBtn");
    }
}

TEST_F(Samples, EachOfferwallHasTheServerHoldItsRewardForThisPlayer) {
    const OfferwallMgr& walls = OfferwallMgr::getInstance();
    const int gold = DataMgr::getInstance().getGold();
    const std::function<void()> ways[]{[&] { walls.showGoldWall(); }, [&] { walls.showHeartWall(); },
                                       [&] { walls.openNas(AppCodes::getInstance().DEVICE_ID); }};
    for (const auto& open : ways) {
        open();
        player.wait(0.5s);
        player.tapText("Taste it");
        player.tap({240, 606});
        player.pressBack();
        expectTheGameBack();
    }
    // Finishing the three offers leaves the gold as it was. It rises by 800 when getUpHeart asks
    // the server, so a wall must not pay the player directly.
    EXPECT_EQ(DataMgr::getInstance().getGold(), gold);

    ConnectMgr::getInstance().getUpHeart();
    player.wait(1s);
    EXPECT_EQ(DataMgr::getInstance().getGold(), gold + 800);
    EXPECT_EQ(DataMgr::getInstance().getExp(), 20);
}

TEST_F(Samples, WhatTheStoreInstallsStaysInstalledAndAForgedNameOpensNothing) {
    ConnectMgr::linkMarket("com.zarn.bakery");
    // Opening the store page is not enough to count as installed; the tap that follows does that,
    // and the restart shows that it was kept.
    EXPECT_FALSE(ContactMgr::getInstance().isInstalledApp("com.zarn.bakery"));
    player.tap({240, 606});
    restart();
    EXPECT_TRUE(ContactMgr::getInstance().isInstalledApp("com.zarn.bakery"));
    EXPECT_FALSE(ContactMgr::getInstance().isInstalledApp("com.zarn.garden"));

    device.openUrl("market://details?id=../../storage/com.zarn.velmo.data2");
    player.wait(0.5s);
    EXPECT_FALSE(player.reads("Sample store"));
}

TEST_F(Samples, TheStoreShowsAGameOfTheFamilyAsTheAwardsListHasIt) {
    ConnectMgr::linkMarket(AppCodes::APP_ID);
    player.wait(0.5s);
    EXPECT_TRUE(player.reads("Dorva's Kitchen"));
    EXPECT_TRUE(player.sees("storeIcon"));
    player.pressBack();
    ConnectMgr::linkMarket("com.zarn.unknown");
    player.wait(0.5s);
    EXPECT_TRUE(player.reads("com.zarn.unknown"));
    EXPECT_FALSE(player.sees("storeIcon"));
}

TEST_F(Samples, TheBackKeyOpensTheExitDialogAroundTheRectangleAndClosesIt) {
    // The first press finds no dialog and opens it together with the rectangle; the second closes
    // both.
    for (const bool open : {true, false}) {
        player.pressBack();
        EXPECT_EQ(player.sees("exitOk"), open);
        EXPECT_EQ(player.sees("sampleRectangle"), open);
    }
    expectTheGameBack();
}

} // namespace
} // namespace desktop
