/*
 * Plays the end of a dish, from serving it to being paid, with photos, videos and contest entries
 * in between. The cook helper walks through the steps, and serve jumps straight to a decorated
 * lollipop that is eaten in the wanted way. Payments arrive as flying pieces, so waitForRewards
 * has to run before gold or hearts are compared. Several checks accept more than one number of
 * hearts, because an award may be raised by chance.
 */
#include "engine/Runtime.h"
#include "engine/render/Codec.h"
#include "engine/storage/Storage.h"
#include "game/base/Shell.h"
#include "game/extensions/ExtensionIds.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/FoodMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/objects/ani/CharAni.h"
#include "support/CookTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::AnyOf;

class Meal : public test::CookTest {
protected:
    /// Puts a lollipop into the box and has it served.
    void serve(EatType way) {
        // The wish has to stand before the steps are played, as it decides how the finished dish
        // is eaten.
        cook.wishes.eat = way;
        startAt(StepId::Deco);
        cook.playStep();
        cook.startMeal();
    }

    // Returns as soon as the question is answered; what the video does next is left to the caller.
    void askForTheVideo() {
        player.tap("videoBtn");
        player.wait(0.5s);
        player.tap("yesBtn");
    }

    void takePhoto() {
        player.tap("cameraBtn");
        // The photo drops in first and its buttons do not answer until it has landed.
        player.wait(2s);
    }

    static std::vector<std::string> photos() { return engine::runtime().storage().list(SaveMgr::PHOTO_FOLDER); }
    static const CharAni& avatar() { return CharAni::getInstance(); }
};

TEST_F(Meal, AWholeDishIsPaidOnceAndLeavesADirtyPlate) {
    startCooking();
    cook.playTo(StepId::GuestFinish);
    cook.startMeal();
    EXPECT_FALSE(player.sees("backBtn"));
    EXPECT_FALSE(player.sees("videoBtn"));

    // Only the first tap may pay: the total below is 1000, not 3000.
    for (int taps = 0; taps < 3; ++taps)
        player.tap("comBtn");
    cook.waitForRewards();
    player.tap("exitBtn");
    waitForScreen();
    EXPECT_EQ(shell().getNowScreen(), ScreenName::Game);
    // The customer has gone and the cook wears her own saved clothes again.
    EXPECT_EQ(avatar().shownFashion(), avatar().returnSaveObj());

    startAtHub();
    EXPECT_EQ(gold(), 1000);
    EXPECT_THAT(hearts(), AnyOf(30, 45)) << "a small award is now and then raised by half";
    EXPECT_EQ(FoodMgr::getInstance().getDishNum(), 1);
}

TEST_F(Meal, ABiteCutsAHoleThatARefillMends) {
    serve(EatType::Bite);
    // Far from the candy, yet it sounds like any other bite.
    player.tap({20, 400});
    player.wait(0.5s);
    EXPECT_EQ(sounds.timesPlayed("auto_food"), 1) << "a bite of nothing counts too";

    // The square is 60 wide and starts at {235, 440}, so the bite at {265, 470} lands in its very
    // centre.
    const auto candy = [] { return screenshot().cropped({235, 440, 60, 60}); };
    const engine::Bitmap whole = candy();
    player.tap({265, 470});
    player.wait(0.3s);
    EXPECT_EQ(avatar().currentTake(), CharAni::ANI_EAT);
    EXPECT_FALSE(candy() == whole);

    player.tap("reBtn");
    // Compared without a wait: the refill restores the same pixels at once.
    EXPECT_TRUE(candy() == whole);
}

TEST_F(Meal, FoodIsEatenOnlyAtTheMouthAndThenComesBack) {
    serve(EatType::Feed);
    EXPECT_TRUE(player.sees("eatGuide"));
    EXPECT_FALSE(player.sees("reBtn"));
    const engine::Point inBox = test::Player::Place{"deco0_0"}.point();

    // Let go 30 below the spot that works further down, the piece is not eaten and glides back to
    // its place in the box.
    player.drag(inBox, {240, 290});
    player.wait(0.5s);
    EXPECT_EQ(sounds.timesPlayed("auto_food"), 0);
    EXPECT_EQ(test::Player::Place{"deco0_0"}.point(), inBox);

    player.drag(inBox, {240, 260});
    player.wait(0.5s);
    EXPECT_EQ(sounds.timesPlayed("auto_food"), 1);
    EXPECT_FALSE(player.sees("deco0_0"));
    EXPECT_FALSE(player.sees("eatGuide"));
    // An eaten piece is gone after half a second and back in its place by two seconds.
    player.wait(1.5s);
    EXPECT_EQ(test::Player::Place{"deco0_0"}.point(), inBox);

    player.tap("comBtn");
    cook.waitForRewards();
    EXPECT_EQ(gold(), 1000);
}

TEST_F(Meal, AVideoDoublesThePaymentInPlaceOfIt) {
    useStandIns();
    serve(EatType::Bite);
    askForTheVideo();
    player.wait(1s);
    // Going back after one second breaks the video off. The notice that follows has to be closed
    // before the video can be asked for again.
    player.pressBack();
    player.waitFor("okBtn");
    player.wait(0.5s);
    player.tap("okBtn");
    EXPECT_EQ(gold(), 0) << "a video cut short pays nothing";

    askForTheVideo();
    // The pieces show that the payment has begun. A further tap while they are out must not add
    // the plain 1000 to the doubled 2000.
    player.waitFor("goldObj");
    player.tap({425, 650});
    cook.waitForRewards();
    EXPECT_EQ(gold(), 2000);
    EXPECT_EQ(hearts(), 60);
}

TEST_F(Meal, AVideoRewardThatComesAfterThePaymentPaysNothing) {
    // This network is driven by hand: it claims to be ready, but reports nothing until the test
    // posts a status. That allows the dish to be paid first and the video to complete afterwards.
    test::FakeExtension& network = device.fakeExtension(extensionId::VIDEO_NETWORK);
    network.answers["isReady"] = true;
    serve(EatType::Bite);
    askForTheVideo();
    player.tap("comBtn");
    network.postStatus("completed");
    network.postStatus("closed");
    cook.waitForRewards();
    // A reward that counted would have been announced with this button.
    EXPECT_FALSE(player.sees("okBtn"));
    EXPECT_EQ(gold(), 1000);
}

TEST_F(Meal, SixCustomersTakeTurnsAndTheCookIsHerselfBetweenThem) {
    startCooking();
    std::vector<DorvaObj> customers;
    // Seven dishes for six customers: the seventh is served to the first customer again.
    for (int dish = 0; dish < 7; ++dish) {
        player.waitFor("dish2");
        customers.push_back(avatar().shownFashion());
        cook.skipTo(StepId::Menu);
        // Between ordering and serving it is the cook who is shown, in her saved clothes; at the
        // last step the same customer is back.
        EXPECT_EQ(avatar().shownFashion(), avatar().returnSaveObj());
        cook.skipTo(StepId::GuestFinish);
        EXPECT_EQ(avatar().shownFashion(), customers.back());
        // No level is ever reached, whose pop-up would be in the way.
        DataMgr::getInstance().setExp(0);
        cook.playStep();
    }
    // The first customer is counted twice, at dishes 0 and 6, and the other five once. Any repeat
    // within a round would break these counts.
    for (int dish = 0; dish < 6; ++dish)
        EXPECT_EQ(std::count(customers.begin(), customers.end(), customers[dish]), dish == 0 ? 2 : 1);
    EXPECT_EQ(customers.back(), customers.front());
}

TEST_F(Meal, APhotoIsSavedAndSharedAsAJpegAndEachPaysOnce) {
    serve(EatType::Bite);
    // takePhoto would wait too long here, since the taps have to fall within the drop.
    player.tap("cameraBtn");
    player.wait(1s);
    player.tap({240, 610});
    player.tap({425, 650});
    EXPECT_TRUE(photos().empty()) << "nothing answers while the photo drops in";

    player.wait(1s);
    // Each tap writes a file of its own, which makes four, but the second tap on a button earns no
    // more hearts.
    for (const char* button : {"saveBtn", "saveBtn", "shareBtn", "shareBtn"})
        player.tap(button);
    cook.waitForRewards();
    ASSERT_EQ(photos().size(), 4U);
    EXPECT_THAT(hearts(), AnyOf(10, 13));
    EXPECT_EQ(gold(), 0);

    EXPECT_THAT(photos()[0], testing::MatchesRegex("FOOD_[0-9]+\\.jpg"));
    const std::string file = engine::runtime().storage().read(std::string(SaveMgr::PHOTO_FOLDER) + photos()[0]).value();
    // These two bytes open every JPEG file.
    EXPECT_TRUE(file.starts_with("\xFF\xD8"));
    EXPECT_EQ(engine::decodePicture(file).value().area().size(), (engine::Size{400, 354}));
}

TEST_F(Meal, EachPhotoEntersTheContestOnceWhileEntriesAreLeft) {
    serve(EatType::Feed);
    const BoardMgr& board = BoardMgr::getInstance();
    takePhoto();
    player.drag("uploadBtn", {96, 500});
    EXPECT_EQ(board.leftUploadNum(), 10) << "a press that slides off is cancelled";

    player.tap("uploadBtn");
    player.waitUntil([] { return test::Player::reads("Successfully entered"); });
    player.wait(0.5s);
    player.tap("noBtn");
    // The same photo again: it must not use up another entry, so 9 are left and not 8.
    player.tap("uploadBtn");
    cook.waitForRewards();
    EXPECT_EQ(board.leftUploadNum(), 9);
    const int paid = hearts();
    EXPECT_THAT(paid, AnyOf(10, 15));

    player.tap("xBtn");
    player.wait(0.6s);
    // Uses up the day's entries without uploading, so that the next photo, though new, is turned
    // away and earns nothing.
    BoardMgr::getInstance().setDayUploadNum(BoardMgr::MAX_UPLOAD_NUM);
    takePhoto();
    player.tap("uploadBtn");
    cook.waitForRewards();
    EXPECT_TRUE(player.reads("anymore for today"));
    EXPECT_EQ(hearts(), paid);
}

TEST_F(Meal, AnEnteredPhotoCanBeSeenOnTheBoardAtOnceAndTheDishIsPaidOnTheWay) {
    serve(EatType::Feed);
    takePhoto();
    player.tap("uploadBtn");
    player.wait(1s);
    player.tap("yesBtn");
    waitForScreen();
    EXPECT_TRUE(player.reads("NICK: DORVA"));
    EXPECT_FALSE(player.sees("defaultImg"));
    EXPECT_FALSE(player.sees("uploadBtn"));
    cook.waitForRewards();
    EXPECT_EQ(gold(), 1000);
    // The photo gives 10 or 15 and the dish 30 or 45, each raised independently: 10 + 30, 15 + 30,
    // 10 + 45 or 15 + 45.
    EXPECT_THAT(hearts(), AnyOf(40, 45, 55, 60));
    player.tap("backBtn");
    waitForScreen();
    EXPECT_TRUE(player.sees("cookBtn"));
    // The dish was paid on the way to the board, so going back to the hub must not pay it again.
    EXPECT_EQ(gold(), 1000);
}

} // namespace
} // namespace game
