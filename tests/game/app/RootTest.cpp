#include "support/GameTest.h"

#include "engine/display/Image.h"
#include "engine/storage/Storage.h"
#include "game/app/RatingPrompt.h"
#include "game/base/Shell.h"
#include "game/extensions/ExtensionIds.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

struct Root : test::GameTest {};

TEST_F(Root, TheScreenChangesBehindTheOpaqueLoadingPictureAndOnlyOnce) {
    startAtTitle();
    player.tap({240, 604});
    player.waitFor("interLoad");
    shell().changeScreen(ChangeScreenId::IntroToGame);
    player.wait(0.35s);
    EXPECT_EQ(shell().getNowScreen(), ScreenName::Intro);
    EXPECT_THAT(sounds.audible(), ElementsAre("loading"));
    player.wait(0.1s);
    EXPECT_EQ(shell().getNowScreen(), ScreenName::Game);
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
    shell().showMk();
    player.wait(0.4s);
    player.tap("okBtn");
    EXPECT_TRUE(player.sees("okBtn") && player.sees("loadingArrow"));
    shell().hideMk();
    player.tap("okBtn");
    EXPECT_FALSE(player.sees("okBtn") || player.sees("loadingArrow"));
}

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
    for (const std::size_t noThenYes : {0, 1}) {
        linkScorePop(scope);
        ASSERT_TRUE(device.alert());
        device.choose(noThenYes);
        tick();
    }
    EXPECT_EQ(engine::runtime().storage().read("com.zarn.ScoreBoard"), "\0\1\x31"s);
    EXPECT_THAT(device.openedUrls, ElementsAre("market://details?id=com.zarn.velmo"));
    linkScorePop(scope);
    EXPECT_FALSE(device.alert());
}

} // namespace
} // namespace game
