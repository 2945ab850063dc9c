#include "engine/storage/Storage.h"
#include "game/manager/AdMgr.h"
#include "game/manager/DataMgr.h"
#include "server/Server.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Promotions : test::GameTest {
    /// The one big button of the sample offerwall and of the sample store.
    static constexpr engine::Point SAMPLE_BUTTON{240, 606};

    static int gold() { return DataMgr::getInstance().getGold(); }
    static bool isCached(const std::string& path) { return engine::runtime().storage().exists(path); }

    void useShowcase() { serverContent = assetDir() + "/server/showcase.json"; }

    /// Up to the new-games list.
    void arriveWithShowcase() {
        useShowcase();
        startAtTitle();
        // Choice 0 is NO: it dismisses the title's alert without opening the store, so openedUrls
        // stays empty for the tests that follow.
        device.choose(0);
        pressPlay();
        player.wait(1s);
    }

    // The greetings lie on top of one another and come off one at a time, the last by a different
    // button.
    void closeTheGreetings() {
        player.tap("xBtn");
        player.tap("xBtn");
        player.tap("noBtn");
    }
};

TEST_F(Promotions, AnOfferCompletedInTheShopIsCreditedOnceWhenItCloses) {
    useStandIns();
    startAtHub();
    // The second round only opens and closes the shop, and the 500 of the first must not be
    // credited again.
    for (const bool completes : {true, false}) {
        player.wait(0.5s);
        player.tap("shopBtn");
        player.wait(0.5s);
        EXPECT_TRUE(player.sees("sHeart0Bg"));
        if (completes) {
            player.tap("sGold1Btn");
            player.wait(0.5s);
            player.tapText("Taste it");
            player.tap(SAMPLE_BUTTON);
            player.pressBack();
            // The offer is complete, but its gold waits until the shop is closed.
            EXPECT_EQ(gold(), 0);
        }
        player.tap("xBtn");
        player.wait(0.5s);
        EXPECT_EQ(gold(), 500);
    }
}

TEST_F(Promotions, HeartsFromAVideoOnTheTitleAreCreditedThere) {
    useStandIns();
    startAtTitle();
    player.tap("shopBtn");
    player.wait(0.5s);
    player.tap("sHeart0Btn");
    player.waitFor("okBtn");
    const std::vector<std::string> texts = player.texts();
    const auto announced =
        std::ranges::find_if(texts, [](const auto& text) { return text.ends_with(" Hearts was rewarded."); });
    ASSERT_NE(announced, texts.end());
    // The amount is taken from the announcement, as stoi reads the leading number and stops at the
    // space: "12 Hearts was rewarded." gives 12.
    const int hearts = std::stoi(*announced);
    player.tap("okBtn");
    player.wait(1s);
    EXPECT_EQ(DataMgr::getInstance().getExp(), hearts);

    // A new start must neither lose the hearts nor credit them again.
    startAtTitle();
    EXPECT_EQ(DataMgr::getInstance().getExp(), hearts);
}

TEST_F(Promotions, TheTitlesBannerAndAlertLeadToTheStoreAndTheBannerGoesAfterItsTime) {
    useShowcase();
    startAtTitle();
    ASSERT_TRUE(device.alert());
    EXPECT_EQ(device.alert()->choices[0].label, "NO");
    device.choose(1);
    player.tap("houseAd");
    // One address comes from the alert's second choice and one from the banner.
    EXPECT_THAT(device.openedUrls, ElementsAre(StartsWith("market://details?id="), StartsWith("market://details?id=")));
    player.wait(7.5s);
    EXPECT_FALSE(player.sees("houseAd"));
}

TEST_F(Promotions, TheFirstArrivalStacksEverythingThatTheServerSentAndOnlyOnce) {
    useShowcase();
    // The server keeps 70 gold ready for this device before the game first asks for it.
    builtInServer().hold(device.id, 70, 3);
    arriveWithShowcase();
    EXPECT_EQ(gold(), 70);
    EXPECT_EQ(player.findAll("banner").size(), 3);
    EXPECT_EQ(player.findAll("newMark").size(), 1);
    player.tap({240, 170});
    EXPECT_THAT(device.openedUrls, ElementsAre("market://details?id=com.zarn.bakery"));
    player.tap("xBtn");

    player.tap("poster");
    EXPECT_TRUE(player.sees("shopTitle"));
    EXPECT_TRUE(player.reads("The candy festival is on!"));
    player.tap("noBtn");
    player.tap("xBtn");
    player.wait(0.5s);
    EXPECT_TRUE(player.sees("shopBtn0004"));
    EXPECT_TRUE(isCached("com.zarn.notice.festival_en.png"));
    EXPECT_TRUE(isCached("/sdcard/Android/data/com.zarn.tl/.img/com.zarn.newgame.bakery_en.png"));

    // Leaves the hub and comes back within the same run; none of the greetings may appear a second
    // time.
    player.tap("dorvaBtn");
    waitForScreen();
    player.tap("backBtn");
    waitForScreen();
    for (const char* greeting : {"banner", "poster", "evtBtn", "popBgS"})
        EXPECT_FALSE(player.sees(greeting)) << greeting;
}

TEST_F(Promotions, TheAwardsOpenTheStoreOnlyForAGameNeverPlayed) {
    arriveWithShowcase();
    closeTheGreetings();
    player.tap("setupBtn");
    player.tap("awardBtn");
    player.wait(1s);
    EXPECT_EQ(player.findAll("awardObj").size(), 6);
    EXPECT_EQ(player.findAll("icon").size(), 5);
    player.tap("awardObj0000");
    player.tap({240, 330});
    // Of the two taps, only one may have opened a store page.
    EXPECT_THAT(device.openedUrls, ElementsAre("market://details?id=com.zarn.garden"));
}

TEST_F(Promotions, ClickInstallAndReturnPaysOnceAndEndsTheInterstitials) {
    useShowcase();
    useStandIns();
    arriveWithShowcase();
    closeTheGreetings();
    player.tap("evtBtn");
    player.wait(0.5s);
    // The first round comes back without installing and earns nothing even after ten seconds; the
    // second installs and earns 3000.
    for (const bool installs : {false, true}) {
        player.tap("poster");
        player.wait(0.5s);
        if (installs)
            player.tap(SAMPLE_BUTTON);
        player.pressBack();
        player.wait(10s);
        EXPECT_EQ(gold(), installs ? 3000 : 0);
    }
    EXPECT_FALSE(player.sees("poster"));
    // From now on a request for a full-screen advert is refused.
    EXPECT_FALSE(AdMgr::getInstance().showFullBanner(1));

    // After a new start the installed game must not be paid for again.
    startAtHub();
    player.wait(10s);
    EXPECT_EQ(gold(), 3000);
}

} // namespace
} // namespace game
