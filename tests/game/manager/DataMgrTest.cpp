/*
 * Checks the player's data and how it outlives a restart: experience and levels, gold, belongings,
 * the server clock, the contest's winner, held credit and the photos. A typical test changes the
 * data, calls startRun() to begin again from the files, and compares what came back. The save file
 * is also replaced, damaged, made unreadable or kept from being written, to show which state play
 * goes on with and what the player is told, and how often.
 */
#include "game/manager/DataMgr.h"

#include "engine/storage/Storage.h"
#include "game/manager/FoodMgr.h"
#include "game/manager/SaveMgr.h"
#include "support/Damage.h"
#include "support/ManagerTest.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>

namespace game {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* SAVE = "com.zarn.velmo.data2";

/// While it lives, no file of this process grows past a few bytes.
class FullDisk {
public:
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignoring it first
    // turns such a write into an ordinary error that the game can handle.
    explicit FullDisk(rlim_t bytes) : _signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        const rlimit room{bytes, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &room);
    }
    // A copy would restore the limit and the signal a second time, perhaps while another guard is
    // still meant to hold.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // The limit is lifted before the old signal handling returns, the reverse of the order in
        // the constructor.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _signal);
    }

private:
    rlimit _limit{};
    void (*_signal)(int);
};

struct PlayerData : test::ManagerTest {
    // Asks for the instance at each use, so a test still reaches the right one after startRun().
    static DataMgr& data() { return DataMgr::getInstance(); }
    static FoodMgr& food() { return FoodMgr::getInstance(); }
    static engine::Storage& files() { return engine::runtime().storage(); }
};

TEST_F(PlayerData, TheLevelFollowsTheExperience) {
    const struct {
        int exp, level, inLevel, size;
    } cases[] = {
        {119, 0, 119, 120}, {120, 1, 0, 320}, {3599, 4, 1519, 1520}, {3600, 5, 1520, 1520}, {9999, 5, 1520, 1520}};
    // With 119 points the player is one short of level 1, and 120 starts that level at 0 of 320.
    // Level 4 starts at 2080, so 3599 stands at 1519 of 1520. Level 5 is the last: from 3600 on
    // its bar stays full, whatever the points.
    for (const auto& [exp, level, inLevel, size] : cases) {
        data().setExp(exp);
        EXPECT_EQ(data().getLevel(), level);
        EXPECT_EQ(data().getDisExp(), inLevel);
        EXPECT_EQ(DataMgr::getMaxExp(level), size);
    }
}

TEST_F(PlayerData, GoldAndExperienceStopAtTheirLimits) {
    constexpr int MOST = std::numeric_limits<int>::max();
    // The second round adds to a value already at its limit and would overflow a plain sum.
    for (int i = 0; i < 2; ++i) {
        data().incGold(MOST);
        data().incExp(MOST);
    }
    data().saveLocal();
    startRun();
    EXPECT_EQ(data().getGold(), MOST);
    EXPECT_EQ(data().getExp(), MOST);
}

TEST_F(PlayerData, AllButTheTriedItemsSurvivesARestart) {
    const DorvaObj outfit{{3, 4, -1, 5, -1, 6, 7}};
    data().setNick("별");
    data().incGold(2'000'000'000);
    data().incExp(500);
    data().setDorvaObj(outfit);
    data().setSvrTime(1'800'000'000);
    food().incDishNum();
    // The repeated 3 counts once and 16 is not taken, so 3 alone is new. The mark for new food
    // lasts only for this run, while the unlocked state is saved.
    food().setUnlockItem({3, 3, 16});
    EXPECT_THAT(food().getNewArr(), ElementsAre(3));
    data().buyCharItem(FashionCate::CATE_CAP, 26);
    data().setHouseSetValue(HouseCate::CATE_TABLE, 2);
    // An item that is only tried on must not come back after the restart, neither as tried nor as
    // bought.
    data().buyCharTmp(FashionCate::CATE_CAP, 1);

    startRun();
    EXPECT_EQ(data().getNick(), "별");
    EXPECT_EQ(data().getGold(), 2'000'000'000);
    EXPECT_EQ(data().getExp(), 500);
    EXPECT_EQ(data().getDorvaObj(), outfit);
    EXPECT_TRUE(data().getBuyCharItem(FashionCate::CATE_CAP, 26));
    EXPECT_FALSE(data().getBuyCharItem(FashionCate::CATE_CAP, 1) || data().getBuyCharTmp(FashionCate::CATE_CAP, 1));
    EXPECT_EQ(data().getHouseSetValue(HouseCate::CATE_TABLE), 2);
    EXPECT_TRUE(food().getIsLockArr(3));
    EXPECT_THAT(food().getNewArr(), IsEmpty());

    // One second short of 21,600 seconds, or six hours, after the clock time set before the
    // restart. The dish count is now 2, one from each run.
    data().setSvrTime(1'800'021'599);
    food().incDishNum();
    EXPECT_FALSE(food().isFlyTime());
    player.wait(1s);
    EXPECT_TRUE(food().isFlyTime());
    // Back at one dish, the fly time ends although the clock has not gone back.
    food().decDishNum();
    EXPECT_FALSE(food().isFlyTime());
    EXPECT_EQ(food().getDishNum(), 1);
}

TEST_F(PlayerData, TheServerClockGoesOnWhileTheGameStandsStill) {
    data().setSvrTime(1'800'000'000);
    player.wait(2.5s);
    // Seconds are cut, not rounded: 2.5 s count as 2, and after ten more minutes 602.5 s count as
    // 602.
    EXPECT_EQ(data().getSvrTime(), 1'800'000'002);
    // Minimised, or the machine slept: no tick ran.
    device.passTime(10min);
    EXPECT_EQ(data().getSvrTime(), 1'800'000'602);
}

TEST_F(PlayerData, AnotherEncodersSaveLoadsAndItsBadMembersAreANewPlayers) {
    // Sealed members gold (a double), exp (a text), myHouseSet and myChar, whose second list refers to the first.
    files().write(SAVE, "\x0A\x43\x01\x09gold\x07"
                        "exp\x15myHouseSet\x0DmyChar"
                        "\x05\x40\x59\x20\0\0\0\0\0"
                        "\x06\x00"
                        "\x09\x05\x01\x04\x01\x04\x63"
                        "\x09\x05\x01\x09\x05\x01\x02\x03\x09\x06"s);
    startRun();
    // Gold is accepted as a double, but a text is no experience and counts as 0. The nick is
    // absent and gets its default, and in the house set only the usable first value stays.
    EXPECT_EQ(data().getGold(), 100);
    EXPECT_EQ(data().getExp(), 0);
    EXPECT_EQ(data().getNick(), "DORVA");
    EXPECT_THAT(data().getHouseSetValueArr(), ElementsAre(1, 5, 5, 5));
    EXPECT_TRUE(data().getBuyCharItem(FashionCate::CATE_CLOTH, 1));
    EXPECT_TRUE(data().getBuyHouseItem(HouseCate::CATE_CARPET, 5));
    // A list that had to be repaired must have its full length again, so that a high item number
    // can still be bought.
    data().buyCharItem(FashionCate::CATE_BAND, 16);
    EXPECT_TRUE(data().getBuyCharItem(FashionCate::CATE_BAND, 16));
}

TEST_F(PlayerData, ADamagedSaveIsKeptAsideAndThePlayerIsToldOnceThatANewGameStarts) {
    constexpr const char* STARTED_OVER = "Your saved game is damaged, so a new\ngame starts. The old file is kept.";
    files().write(SAVE, "\x0A\x0B");
    startRun();
    data().saveLocal();
    // The damaged bytes are kept under another name before the new game writes its own save.
    EXPECT_EQ(files().read(SAVE + ".damaged"s), "\x0A\x0B");
    EXPECT_THAT(toasts(), ElementsAre(STARTED_OVER));

    startRun();
    EXPECT_THAT(toasts(), ElementsAre(STARTED_OVER)) << "the new game's save is sound";
    std::filesystem::remove(files().hostPath(SAVE));
    // A folder with something in it stands where the save should be, so it can be neither read as
    // a save nor simply deleted as a file.
    std::filesystem::create_directories(files().hostPath(SAVE) + "/inside");
    startRun();
    EXPECT_THAT(toasts(), ElementsAre(STARTED_OVER, STARTED_OVER));
    data().saveLocal();
    // The name ".damaged" is already taken by the first file, so the second gets a number and
    // neither is lost.
    EXPECT_TRUE(std::filesystem::is_directory(files().hostPath(SAVE + ".damaged2"s) + "/inside"));
    EXPECT_TRUE(files().read(SAVE));
}

TEST_F(PlayerData, ASaveThatCannotBeReadIsLeftAsItIsAndPlayGoesOnInMemory) {
    namespace fs = std::filesystem;
    data().incGold(700);
    data().saveLocal();
    const fs::path save = files().hostPath(SAVE);
    const fs::path away = save.string() + ".away";
    // The good save is moved away and something unreadable takes its place, so the coming run
    // finds a save that exists but cannot be opened.
    fs::rename(save, away);
    test::makeUnreadable(save);

    startRun();
    EXPECT_EQ(data().getGold(), 0);
    data().buyCharItem(FashionCate::CATE_CAP, 3);
    data().saveLocal();
    EXPECT_TRUE(data().getBuyCharItem(FashionCate::CATE_CAP, 3));
    EXPECT_TRUE(fs::is_symlink(save));
    // No ".damaged" copy and no new save may appear: a save that cannot be read may still be good.
    EXPECT_THAT(files().list(""), ElementsAre(SAVE, SAVE + ".away"s));
    EXPECT_THAT(toasts(), ElementsAre("Your saved game cannot be read.\nThis play will not be kept."));

    // Renaming replaces the link itself. The real save is back, with its 700 gold and without the
    // cap that was bought in memory only.
    fs::rename(away, save);
    startRun();
    EXPECT_EQ(data().getGold(), 700);
    EXPECT_FALSE(data().getBuyCharItem(FashionCate::CATE_CAP, 3));
    EXPECT_EQ(toasts().size(), 1U);
}

TEST_F(PlayerData, ASaveThatCannotBeWrittenIsToldOnceAndTriedAgainAtTheNextChange) {
    data().incGold(700);
    data().saveLocal();
    const auto saved = files().read(SAVE);
    {
        // The disk has room for the small files, but not for the save.
        const FullDisk full{100};
        // Two changes to the save fail here, yet the player is told once.
        data().buyCharItem(FashionCate::CATE_CAP, 3);
        data().setHouseSetValue(HouseCate::CATE_TABLE, 2);
        data().saveDayKingData(263);
    }
    // The failed writes must leave the old save whole, not cut short.
    EXPECT_EQ(files().read(SAVE), saved);
    EXPECT_THAT(toasts(), ElementsAre("Your progress cannot be saved.\nPlease check the phone's storage."));

    // The disk has room again. This change writes the whole state, so the cap whose own save
    // failed is kept as well.
    data().setHouseSetValue(HouseCate::CATE_TABLE, 3);
    startRun();
    EXPECT_TRUE(data().getBuyCharItem(FashionCate::CATE_CAP, 3));
    EXPECT_EQ(data().getHouseSetValue(HouseCate::CATE_TABLE), 3);
    EXPECT_EQ(toasts().size(), 1U);
}

TEST_F(PlayerData, AWinnerIsAnnouncedUntilTheLetterIsOpened) {
    // In the first round the letter stays closed, so the winner is announced again after the
    // restart. In the second it is opened, and the same winner then counts as seen.
    for (const bool opened : {false, true}) {
        data().setDayKing(BoardData{.idx = 263});
        EXPECT_EQ(data().getEvtDataNum(), 1);
        if (opened)
            data().saveDayKingData(data().getEvtData()->dat.idx);
        startRun();
    }
    data().setDayKing(BoardData{.idx = 263});
    EXPECT_EQ(data().getEvtDataNum(), 0);
    // The number is stored in four bytes, highest first: 263 is 1 * 256 + 7.
    EXPECT_EQ(files().read("com.zarn.tl.king"), "\0\0\1\7"s);
}

TEST_F(PlayerData, TheContestClosesAtOneLocalTime) {
    // Seoul is nine hours ahead of UTC, so one o'clock at night there is 16:00 UTC.
    constexpr int ONE_IN_SEOUL = 16 * 3600;
    for (const auto& [offset, text] :
         {std::pair{-30, "1min left"}, {0, "0min left"}, {1, "23hour left"}, {-3600, "1hour left"}}) {
        data().setSvrTime(ONE_IN_SEOUL + offset);
        EXPECT_EQ(data().getRankLimitTime(), text);
    }
}

TEST_F(PlayerData, HeldCreditIsToldSavedAndLevelsUpOnce) {
    data().upHeartGoldAd({});
    // An empty credit changes nothing and so must not even create a save.
    EXPECT_FALSE(files().exists(SAVE));

    data().upHeartGoldAd({.gold = 30, .hearts = 1100});
    EXPECT_THAT(toasts(), ElementsAre("Received +30 gold!", "Received +1100 heart!"));
    // The hearts count as experience and carry the player from level 0 to level 3 in one go, but
    // only one popup opens. The restart shows that the credit was saved without an explicit
    // saveLocal().
    EXPECT_THAT(screens->popups, ElementsAre(CustomPopupId::Heart));
    startRun();
    EXPECT_EQ(data().getLevel(), 3);
}

TEST_F(PlayerData, DishPhotosPageNewestFirst) {
    auto& board = BoardMgr::getInstance();
    board.getMoreList(BoardOrder::ORDER_MY_LOCAL, 0);
    EXPECT_EQ(screens->total, 0);

    const engine::Bitmap photo{2, 2};
    const auto oldest = SaveMgr::saveFileImage(photo, SaveMgr::DISH_PHOTO).value();
    // Named where it lies on this machine, for there is no phone's gallery to look in.
    const auto where = dataDir.path() + oldest;
    EXPECT_THAT(toasts(), ElementsAre("File saved! " + where));
    EXPECT_TRUE(std::filesystem::is_regular_file(where));
    for (int i = 1; i < 13; ++i) {
        tick();
        // One of the twelve further photos is a winner's and is not listed among the dishes, which
        // leaves eleven and the oldest.
        SaveMgr::saveFileImage(photo, i == 5 ? SaveMgr::WINNER_PHOTO : SaveMgr::DISH_PHOTO);
    }
    // The second argument is how many to skip: ten of twelve leave two, and the oldest comes last.
    board.getMoreList(BoardOrder::ORDER_MY_LOCAL, 10);
    EXPECT_EQ(screens->total, 12);
    ASSERT_EQ(screens->page.size(), 2U);
    EXPECT_EQ(screens->page.back().filename, oldest);

    // With the board closed the request hands over no page. The two entries from before stay,
    // where a first page would have held more.
    screens->boardShown = false;
    board.getMoreList(BoardOrder::ORDER_MY_LOCAL, 0);
    EXPECT_EQ(screens->page.size(), 2U);
}

TEST_F(PlayerData, APhotoThatCannotBeSavedIsNotShared) {
    // A file in the place of the folder makes every attempt to store a photo there fail.
    dataDir.write("sdcard", "a file where the folder should be");
    SaveMgr::shareImage(engine::Bitmap{2, 2}, SaveMgr::DISH_PHOTO);
    EXPECT_THAT(toasts(), ElementsAre("File save failed!"));
    EXPECT_THAT(device.fakeExtension("com.zarn.ContactMgr").callsOf("ShareImage"), IsEmpty());
}

} // namespace
} // namespace game
