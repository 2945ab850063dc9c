/*
 * Sends players into each other's kitchens and checks what reaches the owner, what a visitor may
 * do and what is left behind on the way home. A test changes sides with playAs: what Ben does in
 * Ann's kitchen is read from the data managers once Ann plays again. The helpers only move and
 * tap, and judge by what is seen, read or heard. The gift box is tested twice, by the gold that
 * its pictures promise and by the bounds of its odds.
 */
#include "engine/display/Image.h"
#include "game/base/Shell.h"
#include "game/manager/AniMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FoodMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/ui/PopBox.h"
#include "support/SocialTest.h"

namespace game {
namespace {

struct Visit : test::SocialTest {
    static constexpr engine::Point DISH_PILE{419, 240};

    /// Gives the number of dishes that there were.
    int washUp() {
        // Dishes are counted by their sound, so a tap that finds nothing left to wash adds
        // nothing. Six taps can give at most six.
        const int before = sounds.timesPlayed("buy_item");
        for (int tap = 0; tap < 6; ++tap) {
            player.tap(DISH_PILE);
            player.wait(0.3s);
        }
        return sounds.timesPlayed("buy_item") - before;
    }

    void tapAndArrive(const test::Player::Place& place) {
        player.tap(place);
        waitForScreen();
    }

    /// Goes from kitchen to kitchen until it is that player's.
    void findKitchenOf(const std::string& name) {
        // Moves on before it looks, so a call made in the right kitchen leaves it first. The
        // assertion ends only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        int visits = 0;
        do {
            ASSERT_LT(++visits, 100);
            tapAndArrive("friBtn");
        } while (!player.reads(name));
    }

    void openRanking() {
        player.tap("houseRankBtn");
        player.wait(1s);
    }

    /// The thumbnail of a row of the ranking. Row 0 is the player's own.
    static engine::Point thumbnail(int row) { return {182, 208 + 88.0F * static_cast<float>(row)}; }
};

TEST_F(Visit, TheLikeAndTheWashedDishesReachTheOwner) {
    playAs("Ann");
    for (int dish = 0; dish < 6; ++dish)
        FoodMgr::getInstance().incDishNum();
    DataMgr::getInstance().saveLocal();

    playAs("Ben");
    int washed = 0;
    // Ann's kitchen may have nothing to wash on a visit, so Ben comes back until at least one dish
    // is done. The sums below need a number above zero to prove anything.
    while (washed == 0) {
        ASSERT_NO_FATAL_FAILURE(findKitchenOf("Ann"));
        washed = washUp();
    }
    player.tap("likeBtnS0001");
    player.tap("likeBtnS0004");
    tapAndArrive("backBtn");
    waitForRewards();
    // Each dish pays the washer 2 gold and is taken from the owner's six: with 4 washed, Ben has 8
    // gold and Ann keeps 2 dishes.
    EXPECT_EQ(DataMgr::getInstance().getGold(), 2 * washed);
    EXPECT_EQ(DataMgr::getInstance().getExp(), 2);

    playAs("Ann");
    EXPECT_TRUE(player.reads("1 Kitchen Like it, " + std::to_string(washed) + " Dish Washing"));
    EXPECT_EQ(FoodMgr::getInstance().getDishNum(), 6 - washed);
}

TEST_F(Visit, ALikeFromTheBoxIsReportedOnceByEveryWayOut) {
    // Each way out is used on a visit of its own, and Ann must find exactly one like after each:
    // none lost, none sent twice and none carried over from the round before.
    const std::function<void()> waysOut[] = {
        [this] { tapAndArrive("nextBtn"); },
        [this] {
            answer("xBtn");
            openRanking();
            tapAndArrive(thumbnail(1));
        },
    };
    playAs("Ann");
    for (const auto& leave : waysOut) {
        playAs("Ben");
        ASSERT_NO_FATAL_FAILURE(findKitchenOf("Ann"));
        player.tap("evtBox0000");
        answer("likeBtn0001");
        EXPECT_TRUE(player.sees("likeBtnS0004"));
        leave();
        EXPECT_FALSE(player.sees("presentBg"));
        tapAndArrive("backBtn");

        playAs("Ann");
        EXPECT_EQ(DataMgr::getInstance().getFriLike(), 1);
    }
}

TEST_F(Visit, AKitchenFromTheRankingIsOnlyShownAndHomeIsAsItWas) {
    playAs("Ann");
    openRanking();
    // Neither a tap on the player's own row nor a drag of 8 pixels on the next may open a kitchen.
    // Row 0 lies at y 208 and row 1 at 296.
    player.tap(thumbnail(0));
    player.drag(thumbnail(1), thumbnail(1) + engine::Point{0, 8});
    player.wait(2s);
    ASSERT_EQ(shell().getNowScreen(), ScreenName::Game);

    tapAndArrive(thumbnail(1));
    EXPECT_TRUE(player.reads("いちご"));
    EXPECT_TRUE(player.sees("Wall3"));
    EXPECT_EQ(AniMgr::getChar<CharAni>()->shownFashion()[FashionCate::CATE_CLOTH], 12);
    EXPECT_FALSE(player.sees("friBtn"));
    player.tap("likeBtnS0004");
    EXPECT_EQ(sounds.timesPlayed("like"), 0);
    EXPECT_EQ(washUp(), 0);

    player.tap("evtBox0000");
    answer("xBtn");
    player.tap("evtBox0001");
    EXPECT_FALSE(player.sees("presentBg")) << "the box opens once in a visit";

    // The visitor's own wall and clothes must be back, as the same CharAni was dressed as the
    // neighbour.
    tapAndArrive("backBtn");
    EXPECT_TRUE(player.sees("Wall6"));
    EXPECT_EQ(AniMgr::getChar<CharAni>()->shownFashion(), InGameConst::DEFAULT_OUTFIT);
}

TEST_F(Visit, AClosedRankingHoldsNoThumbnails) {
    playAs("Ann");
    openRanking();
    const auto shown = player.findAll("loaded").size();
    EXPECT_GT(shown, 3U) << "the neighbours' looks";
    answer("xBtn");
    // Looks straight after the tap, before the pictures can load again, so any that are found
    // would have been kept from the first opening.
    player.tap("houseRankBtn");
    EXPECT_EQ(player.findAll("loaded").size(), 0U);
    player.wait(1s);
    EXPECT_EQ(player.findAll("loaded").size(), shown);
}

TEST_F(Visit, TheGiftBoxPaysWhatItShows) {
    // The last digit of the picture's name is the index: a name that ends in 1 promises 1000 gold.
    // Frames 6 to 8 promise none, and a 9 would throw.
    constexpr std::array GOLD_OF_FRAME{5000, 1000, 500, 100, 50, 10, 0, 0, 0};
    playAs("Ann");
    tapAndArrive("friBtn");
    int shown = 0;
    for (int visit = 0; visit < 8; ++visit) {
        player.tap("evtBox0000");
        player.wait(0.5s);
        shown += GOLD_OF_FRAME.at(player.findAll("presentImg").at(0)->texture().name().back() - '0');
        tapAndArrive("nextBtn");
    }
    waitForRewards();
    // Keeps the test from passing on eight empty boxes, where 0 would equal 0.
    EXPECT_GT(shown, 0);
    EXPECT_EQ(DataMgr::getInstance().getGold(), shown);
}

TEST_F(Visit, TheLookTakenOnTheWayToAFriendShowsDorvaAlone) {
    playAs("Ann");
    tapAndArrive("friBtn");
    const engine::Bitmap taken = AniMgr::getChar<CharAni>()->getCharThumb();
    tapAndArrive("backBtn");
    player.wait(2s);
    EXPECT_TRUE(AniMgr::getChar<CharAni>()->getCharThumb(true) == taken)
        << "the busy indicator was on when it was taken";
}

TEST(GiftBoxOdds, ADrawOnABoundaryFallsToTheSmallerPrize) {
    // A draw that equals a bound belongs to the higher number: 0.0004 gives prize 1 and no longer
    // 0. At 0.5595 the prizes have run out and the answer is empty.
    const std::pair<double, std::optional<int>> cases[] = {
        {0, 0}, {0.0004, 1}, {0.0045, 2}, {0.0393, 3}, {0.1593, 4}, {0.5593, 5}, {0.5595, std::nullopt},
    };
    for (const auto& [draw, prize] : cases)
        EXPECT_EQ(PopBox::prizeFor(draw), prize) << draw;
}

} // namespace
} // namespace game
