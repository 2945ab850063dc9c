/*
 * Starts the whole game against a pretend device and watches what the first seconds do: language,
 * user id, splash, sound and files. The tests prepare the device or the data folder first, then
 * start, since most of these choices are made during the start. Many start more than once on the
 * same data folder, which makes the later starts those of a returning player.
 */
#include "game/app/Main.h"
#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "engine/render/Codec.h"
#include "engine/storage/Storage.h"
#include "game/app/UserId.h"
#include "game/base/AppCodes.h"
#include "game/extensions/ExtensionIds.h"
#include "game/manager/AniMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/PopExit.h"
#include "game/util/Pictures.h"
#include "server/Server.h"
#include "support/Damage.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace game {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* ID_FILE = "com.zarn.tl.data1";

struct StartUp : test::GameTest {
    static engine::Storage& files() { return engine::runtime().storage(); }

    // The id is settled shortly after the start and not within it, hence the wait. Calling this
    // again is a new run on the files that the last one left.
    std::string userIdOfARun() {
        start();
        player.wait(0.05s);
        return AppCodes::getInstance().DEVICE_ID;
    }
};

// The country after the language does not matter, and a language other than Korean or Japanese
// gets English.
TEST_F(StartUp, TheLocaleFixesTheLanguage) {
    for (const auto& [locale, code] :
         {std::pair{"ko-KR", "ko"}, {"ko", "ko"}, {"ja-JP", "ja"}, {"zh-CN", "en"}, {"", "en"}}) {
        device.localeName = locale;
        start();
        EXPECT_EQ(langCode(), code) << locale;
    }
}

TEST_F(StartUp, TheFirstRunsUserIdServesEveryLaterRun) {
    device.id = "abc";
    EXPECT_EQ(userIdOfARun(), "abc");
    // An AMF3 object with one member, "id". Lengths are doubled with the lowest bit set, so "abc"
    // has 3 * 2 + 1 = 7. The literal is split because a, b and c are hex digits and would
    // otherwise be read as part of \x07.
    EXPECT_EQ(files().read(ID_FILE), "\x0A\x0B\x01\x05id\x06\x07"
                                     "abc\x01"s);
    device.id = "another";
    // The stored id wins over the device's, which may have changed since.
    EXPECT_EQ(userIdOfARun(), "abc");
}

TEST_F(StartUp, AnUnusableIdFileIsKeptAsideAndADeviceWithoutAnIdGetsAnInventedOne) {
    // One byte holds the length only for ids of up to 63 characters. The case with 256 characters
    // therefore spells its own out: 256 * 2 + 1 = 513 is 4 * 128 + 1, written as 84 01.
    const auto idFile = [](const std::string& id) {
        return "\x0A\x0B\x01\x05id\x06" + std::string(1, static_cast<char>(id.size() << 1 | 1)) + id + "\x01";
    };
    const struct {
        std::string file, keptAs, deviceId;
    } cases[] = {
        {"\x0A\x0B", ".damaged", "0"},
        {"\x0A\x0B\x01\x01", ".damaged2", ""},
        // What the server would refuse at every start.
        {idFile("a/b"), ".damaged3", "../x"},
        {idFile("a..b"), ".damaged4", std::string(256, 'x')},
        {"\x0A\x0B\x01\x05id\x06\x84\x01" + std::string(256, 'x') + "\x01", ".damaged5", "/"},
    };
    // The files set aside stay between the cases, so each finds one more name taken and the
    // numbers go up. The device's ids are as unusable as the stored ones, which leaves the
    // invented "none" and its digits.
    for (const auto& [file, keptAs, deviceId] : cases) {
        files().write(ID_FILE, file);
        device.id = deviceId;
        EXPECT_THAT(userIdOfARun(), testing::MatchesRegex("none[0-9]{1,16}"));
        // What was set aside keeps its bytes exactly.
        EXPECT_EQ(files().read(ID_FILE + keptAs), file);
    }
}

// A file that cannot be read just now may still hold a good id. So it is neither set aside nor
// replaced, and no new file appears beside it.
TEST_F(StartUp, AnIdFileThatCannotBeReadIsLeftAsItIsAndTheDevicesIdServesThisRun) {
    const std::filesystem::path file = files().hostPath(ID_FILE);
    test::makeUnreadable(file);
    device.id = "abc";
    EXPECT_EQ(userIdOfARun(), "abc");
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_THAT(files().list(""), ElementsAre(ID_FILE));
}

TEST_F(StartUp, WhatLiesInWaitWhereTheGameWritesNeitherHoldsUpAStartNorLetsAWriteOutOfTheDataFolder) {
    namespace fs = std::filesystem;
    const test::TempDir outside;
    const fs::path bait = outside.write("bait", "the player's own");
    // Four kinds of obstacle: 0 a pipe, 1 a folder that is not empty, 2 a link to the player's
    // file outside, 3 a link to itself. The parent folder has to be made first, as the data folder
    // is emptied for every kind.
    const auto plant = [&](const fs::path& at, int kind) {
        fs::create_directories(at.parent_path());
        switch (kind) {
        case 0: ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); break;
        case 1: fs::create_directories(at / "inside"); break;
        case 2: fs::create_symlink(bait, at); break;
        default: fs::create_symlink(at.filename(), at);
        }
    };
    const auto host = [](const std::string& path) { return fs::path{files().hostPath(path)}; };
    const std::string save = "com.zarn.velmo.data2", king = "com.zarn.tl.king", rated = "com.zarn.ScoreBoard",
                      notice = "com.zarn.notice.festival_en.png";
    // The picture's name holds the wall time, so this meets the name that the next save picks only
    // while that clock stands still.
    const auto photo = [this] {
        return std::string{SaveMgr::PHOTO_FOLDER} + std::string{SaveMgr::DISH_PHOTO} +
               std::to_string(device.wallTime().time_since_epoch().count()) + ".jpg";
    };

    // A start or a save that waited for a pipe would never come back.
    alarm(300);
    for (int kind = 0; kind < 4; ++kind) {
        // Each kind begins as a first run, without saves or obstacles of the one before.
        for (const auto& entry : fs::directory_iterator{dataDir.path()})
            fs::remove_all(entry);
        // These lie there before the start; both the plain and the first numbered draft name are
        // taken.
        for (const std::string& name : {save, std::string{ID_FILE}, king, rated, notice})
            for (const char* draft : {".part", ".1.part"})
                plant(host(name + draft), kind);
        startAtHub();
        EXPECT_TRUE(player.sees("cookBtn0001")) << kind;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(host(ID_FILE)))) << kind;

        // Drafts that turn up while the game runs are passed over.
        for (const std::string& name : {save, king, rated, notice, photo()})
            for (const char* draft : {".part", ".1.part"})
                plant(host(name + draft), kind);
        // This one takes the photo's final name, not just its drafts, so the save has to deal with
        // that too. Whether it did is checked under the path that it returns.
        plant(host(photo()), kind);
        auto& data = DataMgr::getInstance();
        const int gold = data.incGold(1234);
        data.saveLocal();
        data.saveDayKingData(263);
        SaveMgr::saveText(rated, "1");
        const auto kept = SaveMgr::saveFileImage(engine::Bitmap{4, 4}, SaveMgr::DISH_PHOTO);
        engine::Scope downloads;
        int noticeWidth = 0;
        fetchCachedPicture(downloads, {"com.zarn.notice.", "festival_en.png"},
                           builtInServer().address() + "/upload/notice/festival_en.png", PicturePlace::Banner,
                           [&](const engine::Bitmap& picture) { noticeWidth = picture.width(); });
        player.waitUntil([&] { return noticeWidth > 0; }, 10s);

        // The number is stored in four bytes, highest first: 1 * 256 + 7 = 263.
        EXPECT_EQ(files().read(king), "\0\0\1\7"s) << kind;
        // A text is stored behind its length in two bytes. The digit 1 is written as \x31 because
        // a plain 1 after \1 would be read as one octal escape.
        EXPECT_EQ(files().read(rated), "\0\1\x31"s) << kind;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(host(notice)))) << kind;
        ASSERT_TRUE(kept) << kind;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(host(*kept)))) << kind;
        EXPECT_TRUE(engine::decodePicture(files().read(*kept).value_or(""), 16)) << kind;
        // A fresh start reads the save back, which shows that the gold reached the disk and not
        // just the memory.
        startAtTitle();
        EXPECT_EQ(DataMgr::getInstance().getGold(), gold) << kind;
        EXPECT_EQ(outside.read("bait"), "the player's own") << kind;
        // The bait is still the one thing outside, so nothing was created there either.
        EXPECT_EQ(std::distance(fs::directory_iterator{outside.path()}, {}), 1) << kind;
    }
    alarm(0);
}

TEST_F(StartUp, TheSplashStaysItsTimeAndWaitsThreeSecondsAtMostForTheAdvertisingId) {
    // Checks that the splash is still up after the first time and gone by the second, both counted
    // from the start. The back key pressed on the splash must do nothing, not even open the exit
    // pop-up later.
    const auto expectSplashToEnd = [this](engine::Seconds between, engine::Seconds andThen) {
        start();
        player.pressBack();
        player.wait(between);
        EXPECT_TRUE(player.sees("logo"));
        player.wait(andThen - between);
        EXPECT_FALSE(player.sees("logo") || PopExit::getInstance().visible());
        EXPECT_EQ(AppCodes::getInstance().AD_ID, device.advertisingId.value_or(""));
    };
    // With the id at hand the splash lasts its own time; without one it stays until the wait for
    // the id is given up, and the id is left empty.
    expectSplashToEnd(0.65s, 0.85s);
    device.advertisingId.reset();
    expectSplashToEnd(3.3s, 3.5s);
}

// Making Main puts up the splash and nothing else; the extensions are first called by start().
// Work moved from there into the constructor would delay the first picture, and shows here as an
// early call.
TEST_F(StartUp, TheSplashIsUpBeforeAnythingElseStarts) {
    Main main;
    const auto adCalls = [this] { return device.fakeExtension(extensionId::ADS).calls.size(); };
    EXPECT_TRUE(player.sees("logo"));
    EXPECT_EQ(engine::runtime().classic().children().size(), 1);
    EXPECT_EQ(adCalls(), 0);

    main.start({"http://127.0.0.1:1", "http://127.0.0.1:1"});
    EXPECT_TRUE(PopExit::share()->parent() == &engine::runtime().classic());
    EXPECT_GT(adCalls(), 0);
}

TEST_F(StartUp, TheRigsAreReadOnATickBeforeTheScreensThatAreMadeOfThem) {
    start();
    const auto rigsRead = [] {
        // Building throws as long as the rigs have not been read, so here an exception just means
        // "not yet".
        try {
            return AniMgr::getInstance().getFactoryIntro().build("title") != nullptr;
        } catch (const std::exception&) {
            return false;
        }
    };
    bool readAhead = false;
    for (int ticks = 0; engine::runtime().stage().children().empty() && ticks < 600; ++ticks) {
        // Asked before the tick, so when the loop ends the answer is from just before the tick
        // that put up the first screen. Rigs read within that same tick would leave it false. The
        // limit of 600 ticks ends the loop if no screen ever comes.
        readAhead = rigsRead();
        tick();
    }
    EXPECT_FALSE(engine::runtime().stage().children().empty());
    EXPECT_TRUE(readAhead);
}

// Nothing answers at this address. The message has to come by itself, and its button leads out of
// the game.
TEST_F(StartUp, WithoutAServerThePlayerIsToldAndOkQuits) {
    serverAddress = "http://127.0.0.1:1";
    start();
    player.wait(2s);
    EXPECT_TRUE(player.reads("Network signal is weak."));
    player.tap("okBtn");
    EXPECT_TRUE(device.quitAsked);
}

// After one tick the tune is loaded but silent; it is heard when the title's background appears.
TEST_F(StartUp, TheTitlesTuneIsReadBehindTheSplashAndHeardOnTheTitle) {
    start();
    tick();
    EXPECT_THAT(sounds.loaded(), Contains("music0"));
    EXPECT_THAT(sounds.audible(), IsEmpty());
    player.waitFor("bgPattern");
    EXPECT_THAT(sounds.audible(), ElementsAre("music0"));
}

TEST_F(StartUp, TheBackgroundIsSilentAndComingBackKeepsThePlayersChoice) {
    startAtTitle();
    EXPECT_THAT(sounds.audible(), ElementsAre("music0"));
    // The game counts as interrupted for as long as the returned object lives, and its reset
    // brings the game back. The device may fall asleep in between.
    const auto visitBackground = [this] {
        auto away = engine::runtime().host().interrupt();
        tick();
        EXPECT_THAT(sounds.audible(), IsEmpty());
        EXPECT_FALSE(device.keptAwake);
        away.reset();
        tick();
        EXPECT_TRUE(device.keptAwake);
    };
    visitBackground();
    EXPECT_THAT(sounds.audible(), ElementsAre("music0"));
    // Coming back must not simply turn the sound on: a player who had silenced the game finds it
    // silent again.
    SoundMgr::getInstance().setVolume(0);
    visitBackground();
    EXPECT_THAT(sounds.audible(), IsEmpty());
}

// Both runs last 90 ticks and 2.5s, four seconds in all, and differ only in whether the first 90
// frames are drawn. Game logic that waited for a picture to be ready would make the two come out
// differently.
TEST_F(StartUp, DrawingWhilePicturesLoadChangesNothingThatHappens) {
    // The pictures are read beside the frames, and are ready early or late as the machine pleases.
    const auto titleAfterFourSeconds = [this](bool drawnAtStart) {
        start();
        for (int frame = 0; frame < 90; ++frame) {
            player.wait(engine::TICK);
            if (drawnAtStart)
                (void)engine::runtime().host().compositor().show(engine::STAGE_SIZE);
        }
        player.wait(2.5s);
        return std::pair{screenshot(), sounds.audible()};
    };
    (void)titleAfterFourSeconds(false); // So that the two runs below are both returning players.
    const auto undrawn = titleAfterFourSeconds(false);
    const auto drawn = titleAfterFourSeconds(true);
    EXPECT_TRUE(drawn.first == undrawn.first);
    EXPECT_EQ(drawn.second, undrawn.second);
}

} // namespace
} // namespace game
