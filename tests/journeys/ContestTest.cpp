/*
 * Plays the photo contest through the game's own buttons: entering, liking, voting at random,
 * winning, removing an entry and leafing through pages. The helpers of Contest tap and then wait,
 * so that a test reads the screen only once it has settled, and playAs changes the player or comes
 * back as the same one to meet what happened in between. The later tests hand a page straight to
 * the open board through setMoreList, to show it counts, names and late photos that ordinary play
 * would not bring.
 */
#include "engine/display/Image.h"
#include "engine/net/Http.h"
#include "engine/render/Codec.h"
#include "engine/storage/Storage.h"
#include "engine/text/TextField.h"
#include "game/base/AppCodes.h"
#include "game/base/Shell.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/DataMgr.h"
#include "game/net/ConnectMgr.h"
#include "support/ScriptedServer.h"
#include "support/SocialTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

struct Contest : test::SocialTest {
    static DataMgr& data() { return DataMgr::getInstance(); }
    static engine::Storage& files() { return engine::runtime().storage(); }
    static std::string photo(int width = 400) { return engine::encodeJpeg(engine::Bitmap(width, 354), 90); }

    void enterContest() {
        ConnectMgr::getInstance().uploadData("FOOD_1.jpg", photo());
        answer("noBtn");
    }

    void openBoard() {
        player.tap("boardBtn");
        waitForScreen();
    }

    void choose(BoardOrder order) {
        player.tap("orderMainBtn");
        // The order buttons are named after the number of the enum value, so renumbering
        // BoardOrder changes which button is tapped.
        player.tap("orderBtn" + std::to_string(static_cast<int>(order)));
        player.wait(0.5s);
    }

    /// Taps the page button at a place of the strip, counted from 0.
    void tapPage(int place) {
        // The buttons stand 34 points apart: place 0 is tapped at x 138, place 1 at 172. This
        // holds only while the strip has not been scrolled.
        player.tap({138 + 34.0F * static_cast<float>(place), 714});
        player.wait(0.5s);
    }

    /// Opens the random vote until that player's photo is the lower one, and likes it.
    void voteFor(const std::string& name) {
        // The pair is drawn anew at each opening. The limit turns a name that never comes up into
        // a failure instead of an endless loop.
        for (int opening = 0; opening < 200; ++opening) {
            shell().showCustomPopup(CustomPopupId::RandVote);
            player.wait(0.5s);
            if (player.texts().back() == name)
                return player.tap("likeBtn");
            answer("xBtn");
        }
        FAIL() << name << " never came up";
    }

    /// A picture of the first tile.
    static const engine::Image& first(const char* picture) { return *test::Player::findAll(picture).at(0); }
};

TEST_F(Contest, ALikedEntryBringsABonusAndAfterClosingTimeWinsOnce) {
    playAs("Ann");
    enterContest();
    openBoard();
    EXPECT_TRUE(player.reads("NICK: Ann"));
    EXPECT_FALSE(player.sees("likeBtn")) << "nobody likes their own entry";

    playAs("Ben");
    voteFor("Ann");
    waitForRewards();
    openBoard();
    ASSERT_TRUE(player.reads("NICK: Ann"));
    player.tap(first("likeBtn0001"));
    answer("okBtn");
    // The button now shows its used state, and a second tap on it must add nothing: one like came
    // from the random vote and one from the board, so the count stays at 2.
    player.tap(first("likeBtn0004"));
    EXPECT_THAT(player.texts(), Contains("LIKE: 2"));
    EXPECT_EQ(sounds.timesPlayed("like"), 2);
    tapPage(1);
    tapPage(0);
    EXPECT_TRUE(player.sees("likeBtn0004")) << "the like is remembered from page to page";
    waitForRewards();
    EXPECT_EQ(data().getExp(), 4);

    playAs("Ann");
    EXPECT_TRUE(player.reads("You have received 2 Contest Like it"));
    answer("okBtn");
    waitForRewards();
    EXPECT_EQ(data().getGold(), 20);

    // A day later the contest has closed, and the next arrival brings the result.
    device.passTime(24h);
    playAs("Ann");
    EXPECT_TRUE(player.reads("You become King of Cooking!"));
    answer("okBtn");
    waitForRewards();
    // The 20 from the likes, and at least 9000 for the win. The sum is kept to prove below that
    // later arrivals do not pay it again.
    EXPECT_GE(data().getGold(), 9020);
    const int gold = data().getGold();

    playAs("Ann");
    EXPECT_FALSE(player.sees("okBtn"));
    player.tap("postBtn");
    player.wait(1s);
    EXPECT_EQ(player.texts().back(), "Ann");
    player.tap("cameraBtn");
    EXPECT_THAT(files().list("/sdcard/TAVOLIN/"), ElementsAre(StartsWith("KING_")));
    answer("xBtn");
    EXPECT_FALSE(player.sees("dayKingTitle"));

    playAs("Ann");
    EXPECT_FALSE(player.sees("postBtn"));
    EXPECT_EQ(data().getGold(), gold);
}

TEST_F(Contest, TheRandomVoteTakesOneLikeAndClosesItself) {
    playAs("Ann");
    for (int opening = 0; opening < 2; ++opening) {
        shell().showCustomPopup(CustomPopupId::RandVote);
        player.wait(1s);
        EXPECT_EQ(player.findAll("likeBtn0001").size(), 2);
        EXPECT_FALSE(player.sees("numObjVM"));
        player.tap("likeBtn0001");
        player.wait(0.5s);
        // Neither this second tap nor the close button may do anything once a like is given: one
        // button is used, and the popup stays to show the counts until it goes by itself.
        player.tap("likeBtn0001");
        player.tap("xBtn");
        player.wait(2s);
        EXPECT_EQ(player.findAll("likeBtn0004").size(), 1);
        EXPECT_TRUE(player.sees("numObjVM"));
        player.wait(1s);
        EXPECT_FALSE(player.sees("vsMark"));
    }
    waitForRewards();
    // One like in each of the two openings; had the second taps counted, there would be more.
    EXPECT_EQ(data().getExp(), 4);
}

TEST_F(Contest, AnOwnEntryIsRemovedOnlyAfterTheQuestion) {
    playAs("Ann");
    enterContest();
    openBoard();
    choose(BoardOrder::ORDER_MY_DB);
    player.tap("remBtn");
    answer("noBtn");
    player.tap("remBtn");
    answer("yesBtn");
    // The question answered with no left the entry in place, or there would have been no button
    // for the second try. Now the player's own list is empty.
    EXPECT_FALSE(player.sees("cBoardBg"));

    choose(BoardOrder::ORDER_WIN);
    EXPECT_TRUE(player.sees("winMarkB"));
    EXPECT_FALSE(player.sees("likeBtn"));
    player.tap("backBtn");
    waitForScreen();
    openBoard();
    EXPECT_TRUE(player.sees("orderMainBtn0007")) << "every visit starts with the newest";
    EXPECT_FALSE(player.reads("NICK: Ann"));
}

TEST_F(Contest, DevicePhotosPageFromTheNewestAndADamagedOneKeepsItsPlaceholder) {
    playAs("Ann");
    // A photo's width tells which one it is.
    for (int shot = 101; shot <= 123; ++shot)
        files().write("/sdcard/TAVOLIN/FOOD_" + std::to_string(shot) + ".jpg", shot == 102 ? "torn" : photo(shot));
    // Were this file counted among the photos, the strip would still have three pages, but its
    // width of 400 would show up in the checks below.
    files().write("/sdcard/TAVOLIN/KING_200.jpg", photo());
    openBoard();
    choose(BoardOrder::ORDER_MY_LOCAL);
    EXPECT_EQ(player.findAll("pagingBtn").size(), 3);
    for (int page = 0; page < 3; ++page) {
        tapPage(page);
        // Ten photos to a page, so the 23 start at 123, 113 and 103. The last page holds 103, the
        // torn 102 and 101.
        EXPECT_EQ(first("loaded").texture().width(), 123 - 10 * page);
    }
    EXPECT_EQ(player.findAll("defaultImg").size(), 1);

    player.swipe({240, 650}, {0, -450});
    player.wait(3s);
    const engine::Image& last = *player.findAll("loaded").back();
    EXPECT_EQ(last.texture().width(), 101);
    EXPECT_EQ(last.parent()->stageBounds().bottom(), 146 + 550) << "the list ends with its last photo";
}

TEST_F(Contest, TheStripHasAButtonForEachPageUpTo99AndADragChoosesNone) {
    playAs("Ann");
    openBoard();
    // Entries divided by ten and rounded up, kept between 1 and 99: 11 entries need 2 pages, and
    // 5000 still get 99.
    for (const auto& [entries, pages] : {std::pair{0, 1}, {-5, 1}, {10, 1}, {11, 2}, {990, 99}, {5000, 99}}) {
        BoardMgr::getInstance().setMoreList({}, entries);
        const auto buttons = first("pagingBtn").parent()->parent()->children();
        // Buttons beyond the last page stay in the strip but hidden, so only the visible ones
        // count.
        EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(), [](const auto& each) { return each->visible(); }),
                  pages);
    }
    // The drag starts and ends on the strip. Had it chosen a page, the button marked as current
    // would be in view.
    player.drag({340, 714}, {140, 714});
    player.wait(2s);
    EXPECT_FALSE(player.sees("pagingBtn0001")) << "the first page is still the current one, and out of sight";
}

TEST_F(Contest, ARefusedLikeKeepsTheCountAndAWildNicknameKeepsToItsBox) {
    playAs("Ann");
    openBoard();
    // Markup, a format placeholder, line breaks, two bytes that are never valid in UTF-8, and a
    // line far wider than any box.
    const std::string nick = "<b>{}\n\n\xFF\xC0" + std::string(3000, 'W');
    BoardMgr::getInstance().setMoreList({{.idx = 999, .id = "gone", .nick = nick, .filename = "gone.jpg", .vote = 7}},
                                        1);
    player.tap("likeBtn0001");
    player.wait(1s);
    EXPECT_THAT(player.texts(), Contains("LIKE: 7"));
    EXPECT_TRUE(player.sees("defaultImg"));
    for (const engine::TextField* field : player.textFields()) {
        EXPECT_LE(field->textBounds().width, field->width());
        EXPECT_LE(field->textBounds().height, field->height() + 2);
    }
}

TEST_F(Contest, PhotosThatArriveAfterTheirPageOrTheBoardIsGoneAreDropped) {
    playAs("Ann");
    openBoard();
    test::ScriptedServer slow(engine::runtime().http());
    AppCodes::getInstance().uploadServer = slow.address();
    // The scripted server replies only when the test says so, so the harness must not wait for
    // replies.
    awaitsReplies = false;
    // Both pages ask for the same file, so a late photo can be told apart only by the page that
    // requested it, not by its name.
    const std::vector<BoardData> page(2, {.filename = "slow.jpg"});

    BoardMgr::getInstance().setMoreList(page, 2);
    auto ofTheOldPage = slow.next();
    BoardMgr::getInstance().setMoreList(page, 2);
    ofTheOldPage.reply(photo());
    player.wait(1s);
    EXPECT_FALSE(player.sees("loaded"));

    player.tap("backBtn");
    waitForScreen();
    // The second page's requests were never answered, so the connection is idle only if leaving
    // the board gave them up.
    EXPECT_FALSE(engine::runtime().http().busy());
    EXPECT_TRUE(player.sees("cookBtn"));
}

} // namespace
} // namespace game
