/*
 * Follows the ad manager and the exit dialog through faked ad networks, a scripted server and taps
 * on the screen. The fixture is itself the game layer that the manager hides and shows, so its two
 * flags tell what the game was asked to do. Network events come in through hear(), and the calls
 * the manager makes in return are read from the fakes. The exit dialog tests add a server that
 * hands out each request, so that a test decides when and how it is answered.
 */
#include "game/manager/AdMgr.h"

#include "engine/HostPort.h"
#include "engine/net/Http.h"
#include "engine/render/Codec.h"
#include "game/base/AppCodes.h"
#include "game/base/Text.h"
#include "game/extensions/ExtensionIds.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/HouseAdMgr.h"
#include "game/ui/PopExit.h"
#include "support/ManagerTest.h"
#include "support/ScriptedServer.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::HasSubstr;

/// The ad manager and its exit dialog, with networks that do only what a test tells them.
struct Ads : test::ManagerTest, GameLayer {
    test::FakeExtension& ads = device.fakeExtension(extensionId::ADS);
    test::FakeExtension& videos = device.fakeExtension(extensionId::VIDEO_NETWORK);
    AdMgr& manager = AdMgr::getInstance();
    bool gameVisible = true;
    bool gameTouchable = true;

    // The manager and the dialog both need the game layer before a test starts: the manager
    // through preLoad(), the dialog through setMain(). The dialog must also be on the stage to be
    // seen and tapped.
    Ads() {
        manager.preLoad(*this);
        engine::runtime().classic().addChild(PopExit::share());
        PopExit::getInstance().setMain(*this);
    }

    void setVisibleGame(bool visible) override { gameVisible = visible; }
    void touchableGame(bool on) override { gameTouchable = on; }

    // A posted status is handled at the next tick, so the tick belongs to hearing it.
    void hear(const char* code) {
        ads.postStatus(code);
        tick();
    }
};

TEST_F(Ads, AnInterstitialNeedsSettingsLuckALoadedAdAndARunWithAds) {
    ads.answers["isInterstitial"] = std::string{"TRUE"};
    // Even a chance of 1 shows nothing before init() has brought the settings.
    EXPECT_FALSE(manager.showFullBanner(1));
    // Without an argument the first chance, 0, is used and the ad is refused. The second chance,
    // 1, is passed in by the caller.
    manager.init({.fullBannerProb = 0, .fullBannerProb2 = 1});
    EXPECT_FALSE(manager.showFullBanner());
    EXPECT_TRUE(manager.showFullBanner(manager.fullBannerProb2()));

    // Only the exact text "TRUE" counts as a loaded ad.
    ads.answers["isInterstitial"] = std::string{"true"};
    EXPECT_FALSE(manager.showFullBanner(1));
    ads.answers["isInterstitial"] = std::string{"TRUE"};
    manager.setAdfree(true);
    EXPECT_FALSE(manager.showFullBanner(1));
    // Of the five attempts above only one may have reached the network.
    EXPECT_EQ(ads.callsOf("showInterstitial").size(), 1);
}

TEST_F(Ads, TheGameComesBackWhetherTheInterstitialClosesOrFailsToShow) {
    ads.answers["isInterstitial"] = std::string{"TRUE"};
    manager.init({});
    for (const char* ending : {"INTERSTITIAL_CLOSED", "INTERSTITIAL_SHOW_FAIL"}) {
        ASSERT_TRUE(manager.showFullBanner(1));
        EXPECT_FALSE(gameVisible);
        EXPECT_EQ(ads.calls.back().name, "hide");
        // Cleared so that the list below holds only what the ending sets off: first the next ad is
        // loaded, then "show" is called.
        ads.calls.clear();
        hear(ending);
        EXPECT_TRUE(gameVisible) << ending;
        ASSERT_EQ(ads.calls.size(), 2);
        EXPECT_EQ(ads.calls[0].name, "cacheInterstitial");
        EXPECT_EQ(ads.calls[1].name, "show");
    }
}

TEST_F(Ads, OnlyTheFirstFourLoadFailuresAreRetriedTenSecondsLater) {
    for (std::size_t failures = 1; failures <= 5; ++failures) {
        hear("INTERSTITIAL_CACHE_FAIL");
        player.wait(9.9s);
        // One load was asked for before the first failure. At 9.9 s the retry for the latest
        // failure is still to come, so the count equals the failures: 1, 2, 3, 4, 5.
        EXPECT_EQ(ads.callsOf("cacheInterstitial").size(), failures);
        player.wait(0.2s);
    }
    // The fifth failure gets no retry, however long the wait: one first load and four retries make
    // five.
    player.wait(60s);
    EXPECT_EQ(ads.callsOf("cacheInterstitial").size(), 5);
}

TEST_F(Ads, VideosFollowTheWeightsAndFallBackToANetworkThatIsReady) {
    const struct {
        int weightA, weightB;
        bool readyA, readyB;
        // With weights 3 and 1, eight requests split into 6 and 2. If one network is not ready,
        // the other takes all eight, but only if its own weight is above zero: with 0 and 1 and
        // only the first ready, nothing plays. A negative weight gets no share, and a huge one
        // does not upset the split.
        std::size_t playsA, playsB;
    } cases[]{
        {3, 1, true, true, 6, 2},  {3, 1, false, true, 0, 8}, {1, 3, true, false, 8, 0},
        {0, 1, true, false, 0, 0}, {0, 0, true, true, 0, 0},  {2'000'000'000, -5, true, true, 8, 0},
    };
    for (const auto& row : cases) {
        // A is the network behind the ads extension, B the one behind the video extension. Each
        // has its own way of saying it is ready, a text for A and a truth value for B.
        manager.init({.videoValueUnity = row.weightB, .videoValueAdmob = row.weightA});
        ads.answers["isVideo"] = std::string{row.readyA ? "TRUE" : ""};
        videos.answers["isReady"] = row.readyB;
        ads.calls.clear();
        videos.calls.clear();
        for (int request = 0; request < 8; ++request)
            manager.showVideoAd(VideoCallType::RandHeart);
        // This holds in every row, also in the two where no video plays.
        EXPECT_TRUE(manager.hasVideoAd());
        EXPECT_EQ(ads.callsOf("showVideo").size(), row.playsA) << &row - cases;
        EXPECT_EQ(videos.callsOf("show").size(), row.playsB) << &row - cases;
    }
}

struct ExitDialog : Ads {
    test::ScriptedServer server{engine::runtime().http()};

    ExitDialog() {
        // These tests take each request from the server and answer it themselves.
        awaitsReplies = false;
        AppCodes::getInstance().gameServer = server.address();
    }

    // Takes the next request in order, answers it and lets the game handle the reply. A test must
    // therefore call it in the order in which the game asks.
    void answerNext(const std::string& body, int status = 200) {
        server.next().reply(body, status);
        settle();
    }
};

TEST_F(ExitDialog, TheBackKeyTogglesItNoClosesItAndOkQuits) {
    // Three presses leave the dialog open, which the tap below relies on.
    for (const bool open : {true, false, true}) {
        manager.showExit();
        EXPECT_EQ(player.sees("exitOk"), open);
        EXPECT_EQ(gameTouchable, !open);
        EXPECT_EQ(ads.calls.back().name, open ? "showMedium" : "hideMedium");
    }
    // The back key makes no sound, while a tap on a button plays it once.
    EXPECT_EQ(sounds.timesPlayed("csound1"), 0);
    player.tap({390, 680});
    EXPECT_TRUE(gameTouchable);
    EXPECT_EQ(sounds.timesPlayed("csound1"), 1);
    EXPECT_FALSE(device.quitAsked);

    // The tap on "no" has closed the dialog, so this opens it again for the tap on "ok".
    manager.showExit();
    player.tap({90, 680});
    EXPECT_TRUE(device.quitAsked);
}

TEST_F(ExitDialog, ItsButtonsSpeakThePlayersLanguage) {
    for (const Lang language : {Lang::Ko, Lang::En, Lang::Ja}) {
        AppCodes::getInstance().LANG = language;
        manager.showExit();
        for (const char* button : {"exitOk", "exitCancel"})
            EXPECT_TRUE(player.sees(frameName(button, static_cast<int>(language)))) << button;
        // The second call closes the dialog, so the next language gets a freshly opened one.
        manager.showExit();
    }
}

TEST_F(ExitDialog, ItsButtonsStayOnAScreenOfAnyShape) {
    manager.showExit();
    // A wide and a tall screen, and two that are almost square, one on each side of the change
    // from tall to wide.
    for (const engine::Size screen : {engine::Size{1600, 900}, {700, 710}, {710, 700}, {360, 900}}) {
        engine::runtime().host().resizeScreen(screen);
        const engine::Rect button = player.findAll("exitCancel").at(0)->stageBounds();
        EXPECT_LE(button.right(), screen.width);
        EXPECT_LE(button.bottom(), screen.height);
    }
}

TEST_F(ExitDialog, ShowsFourOfEightIconsAndATapIsLoggedAndFollowed) {
    // Ten icons are offered, but only eight images are asked for, and four of those are on show at
    // a time.
    manager.init({.exitHouse = std::vector<ExitIconData>(10, {"/icon.png", "M1", "market://details?id=a.b"})});
    for (int icon = 0; icon < 8; ++icon)
        server.next().reply(engine::encodePng(engine::Bitmap{512, 512}));
    settle();
    player.wait(1s);
    manager.showExit();
    EXPECT_EQ(player.findAll("exitIcon").size(), 4);

    player.tap({400, 130});
    EXPECT_THAT(server.next().line, HasSubstr("/minigame/house_icon_log.php?gid=M1&c_type=icon&ran="));
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"market://details?id=a.b"});
    // Following an icon leaves the dialog open.
    EXPECT_TRUE(player.sees("exitOk"));
}

TEST_F(ExitDialog, ItsClickLogDoesNotCancelTheBannersAndHidingTheBannerDropsOnlyItsOwn) {
    engine::runtime().stage().addChild(HouseAdMgr::share());
    // The banner asks for its image as soon as the list arrives. That request is answered first,
    // before init() asks for the icon's.
    ConnectMgr::getInstance().houseAdsArrived.emit(
        {.list = {{.code = "H1", .url = "market://details?id=h.one", .img = "h1.png", .score = 1}},
         .path = server.address() + "/house/",
         .seconds = 60});
    answerNext(engine::encodePng(engine::Bitmap{300, 100}));
    manager.init({.exitHouse = {{"/icon.png", "M1", "market://details?id=a.b"}}});
    answerNext(engine::encodePng(engine::Bitmap{100, 100}));

    const auto logOf = [this](const char* place) {
        auto call = server.next();
        EXPECT_THAT(call.line, HasSubstr(std::string("&c_type=") + place));
        return call;
    };
    // Both taps are made before either log is answered, so two logs are under way at once. If one
    // replaced the other, the second logOf() would not find its request.
    player.tap({20, 20});
    manager.showExit();
    player.tap({80, 130});
    logOf("banner").reply("");
    logOf("icon").reply("");
    settle();
    EXPECT_FALSE(engine::runtime().http().busy());

    // The dialog is still open from the first round. The icon is tapped first, so its log is the
    // next one the server hands out.
    player.tap({80, 130});
    manager.showExit();
    player.tap({20, 20});
    HouseAdMgr::getInstance().hide();
    // The banner's log is left unanswered on purpose. HTTP can only be idle afterwards if hide()
    // dropped that request and kept the icon's.
    logOf("icon").reply("");
    settle();
    EXPECT_FALSE(engine::runtime().http().busy()) << "the banner's log outlived its banner";
}

TEST_F(ExitDialog, AnIconThatNeverLoadsIsAskedForSixTimesAndCannotBeTapped) {
    manager.init({.exitHouse = {{"/gone.png", "M1", "market://details?id=a.b"}}});
    for (int attempt = 1; attempt <= 6; ++attempt) {
        answerNext("", 404);
        // The retry comes about three seconds after a failure: nothing is under way at 2.9 s, and
        // a new request is at 3.2 s. After the sixth failure none follows.
        player.wait(2.9s);
        EXPECT_FALSE(engine::runtime().http().busy());
        player.wait(0.3s);
        EXPECT_EQ(engine::runtime().http().busy(), attempt < 6);
    }
    manager.showExit();
    // This is where a loaded icon would be tapped.
    player.tap({80, 130});
    EXPECT_TRUE(device.openedUrls.empty());
}

} // namespace
} // namespace game
