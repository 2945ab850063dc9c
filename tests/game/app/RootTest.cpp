/*
 * Follows the root of the game through changes of screen, the busy indicator, the banner strip and
 * the rating prompt. The second half draws every tick and looks at which texture pages are in the
 * graphics driver. There a screen's pages must be up before it shows them and be let go when it is
 * left, and the count of late returns tells whether a frame ever needed a page that was missing.
 * That count runs on, so the tests compare it with its value from before.
 */
#include "support/GameTest.h"

#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "engine/display/Image.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Storage.h"
#include "game/app/RatingPrompt.h"
#include "game/base/Assets.h"
#include "game/base/Shell.h"
#include "game/extensions/ExtensionIds.h"
#include "game/manager/AniMgr.h"
#include "support/Cook.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <thread>

namespace game {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

struct Root : test::GameTest {};

TEST_F(Root, TheScreenChangesBehindTheOpaqueLoadingPictureAndOnlyOnce) {
    startAtTitle();
    player.tap({240, 604});
    player.waitFor("interLoad");
    // The tap has already begun this change, so asking again while it runs must not start a second
    // one.
    shell().changeScreen(ChangeScreenId::IntroToGame);
    player.wait(0.35s);
    EXPECT_EQ(shell().getNowScreen(), ScreenName::Intro);
    EXPECT_THAT(sounds.audible(), ElementsAre("loading"));
    player.wait(0.1s);
    EXPECT_EQ(shell().getNowScreen(), ScreenName::Game);
    // At 0.45s the new screen is in place while the loading picture still covers it fully. With
    // any less alpha the player would see the exchange.
    EXPECT_EQ(player.findAll("interLoad").at(0)->alpha(), 1);
    player.wait(0.9s);
    EXPECT_FALSE(player.sees("interLoad"));
    EXPECT_THAT(sounds.audible(), testing::Contains("music0").Times(1));
    EXPECT_EQ(sounds.timesPlayed("loading"), 1);
}

TEST_F(Root, TheBusyIndicatorTakesTouchesUntilOneHide) {
    // Asked for before the root object exists, it does nothing.
    showLoading();
    hideLoading();
    startAtTitle();
    shell().showMessage({PopMsgType::SelectNoData});
    shell().showMk();
    // Showing it twice is not counted: the single hide below takes it away.
    shell().showMk();
    player.wait(0.4s);
    player.tap("okBtn");
    // The first tap on the button is swallowed by the indicator, so the pop-up is still open.
    EXPECT_TRUE(player.sees("okBtn") && player.sees("loadingArrow"));
    shell().hideMk();
    player.tap("okBtn");
    EXPECT_FALSE(player.sees("okBtn") || player.sees("loadingArrow"));
}

// The limit lies between 400 and 401: at 400 the strip sits 20 lower. A dp of 0 gives the usual
// place.
TEST_F(Root, TheBannerStripIsLowerOnSmallScreens) {
    for (const auto& [dp, top] : {std::pair{0, 736}, {400, 756}, {401, 736}}) {
        device.fakeExtension(extensionId::CONTACT).answers["GetDp"] = dp;
        start();
        player.waitFor("Bgmask_H");
        EXPECT_EQ(player.findAll("Bgmask_H").at(0)->position().y, top) << dp;
    }
}

TEST_F(Root, TheRatingPromptComesBackUntilThePlayerAgrees) {
    startAtTitle();
    engine::Scope scope;
    // The numbers are the alert's buttons: 0 refuses, 1 agrees. The alert must be there again in
    // the second round, so a refusal is not remembered.
    for (const std::size_t noThenYes : {0, 1}) {
        linkScorePop(scope);
        ASSERT_TRUE(device.alert());
        device.choose(noThenYes);
        tick();
    }
    // Agreeing leaves a file, the text "1" behind its two-byte length, and that keeps the prompt
    // away from then on.
    EXPECT_EQ(engine::runtime().storage().read("com.zarn.ScoreBoard"), "\0\1\x31"s);
    EXPECT_THAT(device.openedUrls, ElementsAre("market://details?id=com.zarn.velmo"));
    linkScorePop(scope);
    EXPECT_FALSE(device.alert());
}

/// A player whose every tick is drawn, on a machine so quick that what is preloaded is up by the next tick.
struct DrawnRoot : test::GameTest {
    // Draws after the game's own tick and then goes on drawing, without further ticks, until
    // nothing is being preloaded. The game's time stands still meanwhile, so loading seems to take
    // no longer than a tick.
    void tick() override {
        GameTest::tick();
        engine::Compositor& compositor = engine::runtime().host().compositor();
        (void)compositor.show(engine::STAGE_SIZE);
        eachShow();
        while (compositor.residency().preloading()) {
            std::this_thread::sleep_for(1ms);
            (void)compositor.show(engine::STAGE_SIZE);
            eachShow();
        }
    }

    // Called after every drawing, also those between two ticks, so a test can watch the order in
    // which pages arrive.
    std::function<void()> eachShow = [] {};

    void change(ChangeScreenId id) {
        shell().changeScreen(id);
        arrive();
    }

    // A page has a texture only while it is up in the driver. For an atlas the first page stands
    // for the whole.
    static bool inDriver(const engine::Texture& page) { return page.page()->copy().texture != nullptr; }
    static bool inDriver(const engine::TextureAtlas& atlas) { return inDriver(atlas.all().front()); }
    // True if even one of them is left, so a false answer means that all five were let go.
    static bool cookingInDriver() {
        return inDriver(Assets::getAtlasCook()) || inDriver(Assets::getAtlasCook2()) ||
               inDriver(Assets::getAtlasTable()) || inDriver(Assets::getAtlasDeco()) ||
               inDriver(AniMgr::getInstance().partsOf(AniMgr::COOK));
    }
};

TEST_F(DrawnRoot, EachScreenKeepsWhatItMayDrawAndLetsGoOfTheRest) {
    const int lateBefore = engine::runtime().host().compositor().residency().lateReturns();
    useStandIns();
    startAtHub();
    // In the second round the screens come back to pages that were let go in the first, which is
    // where a late return would show.
    for (int round = 0; round < 2; ++round) {
        change(ChangeScreenId::GameToDorva);
        change(ChangeScreenId::DorvaToGame);
        change(ChangeScreenId::GameToBoard);
        EXPECT_FALSE(cookingInDriver()) << round;
        EXPECT_TRUE(inDriver(Assets::getPopup())) << "its pop-ups open beside the hub";
        change(ChangeScreenId::BoardToGame);
        player.tap("friBtn");
        arrive();
        change(ChangeScreenId::FriendToGame);
        shell().showCustomPopup(CustomPopupId::Shop);
        player.wait(1s);
        player.tap("xBtn");
        player.wait(1s);

        change(ChangeScreenId::GameToCook);
        // The kitchen and the pop-ups are not kept together: entering to cook lets go of the
        // pop-ups' atlas.
        EXPECT_FALSE(inDriver(Assets::getPopup())) << round;
        EXPECT_TRUE(cookingInDriver());
        test::Cook cook{player};
        cook.skipTo(StepId::Frypan);
        player.wait(1s);
        cook.skipTo(StepId::Deco);
        player.wait(1s);
        change(ChangeScreenId::CookToGame);
    }
    EXPECT_EQ(engine::runtime().host().compositor().residency().lateReturns(), lateBefore)
        << "each screen's pages were up before it showed them";
}

TEST_F(DrawnRoot, TheTitlesOwnPagesGoUpBeforeThoseItKeepsForTheHubAndItsPopUps) {
    // The splash shows for well under a second, so what the title's first frames draw is read and sent up ahead of
    // what it keeps only for the hub and its pop-ups, which would otherwise hold both of the decoder's workers.
    const auto titles = [] {
        return std::array{Assets::getIntro().all().front(), AniMgr::getInstance().partsOf(AniMgr::INTRO),
                          Assets::getAtlas().all().front()};
    };
    const auto kept = [] {
        return std::array{Assets::getPopup().all().front(), Assets::getAtlasBg().all().front(),
                          Assets::getPopup2().all().front()};
    };
    std::vector<const engine::TexturePage*> begun;
    // Notes each page once, in the order in which its loading is first seen to begin. Within one
    // drawing the title's own are looked at first, so a page of each kind begun together counts in
    // the title's favour.
    eachShow = [&] {
        if (player.findAll("Bgmask_H").empty())
            return; // The game, and with it the pages that the title keeps, is not there yet.
        for (const auto& pictures : {titles(), kept()})
            for (const engine::Texture& picture : pictures)
                if (const engine::TexturePage* page = picture.page().get();
                    (page->copy().begun || page->copy().rowsArrived > 0) &&
                    std::ranges::find(begun, page) == begun.end())
                    begun.push_back(page);
    };
    startAtTitle();
    // A page that never began gets the place behind the last. One of the title's own would then
    // fail the comparison, while a kept one may still be waiting.
    const auto place = [&begun](const engine::Texture& picture) {
        return std::ranges::find(begun, picture.page().get()) - begun.begin();
    };
    for (const engine::Texture& own : titles())
        for (const engine::Texture& other : kept())
            EXPECT_LT(place(own), place(other)) << own.name() << " before " << other.name();
}

TEST_F(DrawnRoot, APopUpAskedForWhileCookingWaitsForItsAtlasRatherThanStallAFrame) {
    useStandIns();
    startAtHub();
    const std::pair<CustomPopupId, PopupData> POPUPS[]{{CustomPopupId::Shop, {}}, {CustomPopupId::Heart, LevelUp{}}};
    for (const auto& [id, data] : POPUPS) {
        change(ChangeScreenId::GameToCook);
        // The atlas must be out of the driver, or opening the pop-up would prove nothing.
        ASSERT_FALSE(inDriver(Assets::getPopup()));
        const int lateBefore = engine::runtime().host().compositor().residency().lateReturns();
        shell().showCustomPopup(id, data);
        player.wait(1s);
        EXPECT_TRUE(test::Player::sees("xBtn")) << static_cast<int>(id);
        // The pop-up is open and yet no frame had to fetch a page late, so it waited for its atlas
        // before showing.
        EXPECT_EQ(engine::runtime().host().compositor().residency().lateReturns(), lateBefore) << static_cast<int>(id);
        player.tap("xBtn");
        player.wait(1s);
        // Back at the hub, so that the next pop-up too is asked for after a fresh entry into
        // cooking.
        change(ChangeScreenId::CookToGame);
    }
}

} // namespace
} // namespace game
