/*
 * Plays the title and the hub through simulated taps, keys and waits, then checks what is on
 * screen, what is heard and what the managers hold. Most cases set out through arriveWith, which
 * stops at the title to plant dirty dishes and experience before it presses play. Rewards fly
 * before they count, so gold is read only after a wait. A second startAtTitle or startAtHub stands
 * for a restart and shows what was really saved.
 */
#include "engine/display/Image.h"
#include "engine/storage/Storage.h"
#include "engine/text/TextField.h"
#include "game/base/Shell.h"
#include "game/base/Text.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FoodMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SoundMgr.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct Home : test::GameTest {
    static constexpr engine::Point DISH_PILE{419, 240};

    static DataMgr& data() { return DataMgr::getInstance(); }

    // The values go in after the start and before play is pressed, so the hub opens with them.
    // Dishes are added one by one to those already there, while exp replaces the old value, with
    // zero if it is left out.
    void arriveWith(int dishes, int exp = 0) {
        startAtTitle();
        for (int dish = 0; dish < dishes; ++dish)
            FoodMgr::getInstance().incDishNum();
        data().setExp(exp);
        pressPlay();
    }
};

TEST_F(Home, ANewPlayerReachesTheHubInEachLanguage) {
    // The button's frame advances with the language: 0 for Korean, 1 for English and 2 for
    // Japanese.
    for (int frame = 0; const char* locale : {"ko-KR", "en-US", "ja-JP"}) {
        device.localeName = locale;
        startAtHub();
        EXPECT_TRUE(player.sees(frameName("cookBtn", frame++)));
        EXPECT_FALSE(player.sees("bgPattern"));
        EXPECT_THAT(sounds.audible(), Contains("music0"));
    }
}

TEST_F(Home, TheTitleIgnoresEarlyTouchesAndItsMuteCarriesOverToTheHub) {
    start();
    // Two seconds in, a tap must still leave the volume at 1. Only after 4.5 seconds in all is the
    // sound button used.
    player.wait(2s);
    player.tap({446, 32});
    EXPECT_EQ(SoundMgr::getInstance().volume(), 1);
    EXPECT_TRUE(player.reads("Ver. ZARN1.13"));
    player.wait(2.5s);
    player.tap("soundBtn0000");
    pressPlay();

    player.tap("setupBtn");
    // Frame 0003 is what the settings show while the game is muted, so finding it here proves that
    // the title's mute was kept. The tap turns it to 0002 and the music is heard again.
    player.tap("soundBtn0003");
    EXPECT_TRUE(player.sees("soundBtn0002"));
    EXPECT_THAT(sounds.audible(), ElementsAre("music0"));
}

TEST_F(Home, WashingPaysForEachDishAndSurvivesARestart) {
    arriveWith(2);
    // One tap more than there are dishes: the third must pay nothing, so the totals below are 2 x
    // 100 gold and 2 x 5 experience.
    for (int tap = 0; tap < 3; ++tap) {
        player.tap(DISH_PILE);
        player.wait(1s);
    }
    EXPECT_EQ(data().getGold(), 0) << "nothing is credited before it arrives";
    player.wait(8s);
    startAtTitle();
    EXPECT_EQ(FoodMgr::getInstance().getDishNum(), 0);
    EXPECT_EQ(data().getGold(), 200);
    EXPECT_EQ(data().getExp(), 10);
}

TEST_F(Home, TheGoldAndTheHeartsOfAWashedDishAreLabelledApart) {
    arriveWith(1);
    player.tap(DISH_PILE);
    player.wait(0.2s);
    const auto gold = player.findAll("numObjWB");
    const auto hearts = player.findAll("numObjRB");
    ASSERT_FALSE(gold.empty());
    ASSERT_FALSE(hearts.empty());
    const engine::Rect goldLabel = gold.front()->stageBounds();
    const engine::Rect heartLabel = hearts.front()->stageBounds();
    // Either label may be the upper one. With one at y 100 and 20 high, the other has to start at
    // 120 or lower, or end at 100 or higher.
    EXPECT_TRUE(goldLabel.y >= heartLabel.y + heartLabel.height || heartLabel.y >= goldLabel.y + goldLabel.height);
}

TEST_F(Home, TheHeartThatReachesALevelOpensItsPopupAndPaysTheBonusTwice) {
    // A dish brings 5 experience, so this one ends at 123 and crosses a level on the way.
    arriveWith(1, 118);
    player.tap(DISH_PILE);
    player.waitFor(localised("hPopTitle"));
    EXPECT_TRUE(player.reads("Congratulations!"));
    EXPECT_TRUE(player.sees("itemImg0000"));
    player.wait(10s);
    // 100 for the dish and 1000 for the level, its bonus counted twice.
    EXPECT_EQ(data().getGold(), 1100);

    player.tap("xBtn");
    player.wait(0.5s);
    player.tap("heartBg0001");
    EXPECT_TRUE(player.sees(localised("hPopTitle", 3 * 2))) << "level 1";
    EXPECT_TRUE(player.sees("itemImg0011"));
}

TEST_F(Home, ALevelUpWithoutAHeartOfItsOwnMarksTheLastHeart) {
    arriveWith(0);
    // The default LevelUp names no heart, and none was earned here, so the popup has to fall back
    // to the last level.
    shell().showCustomPopup(CustomPopupId::Heart, LevelUp{});
    player.waitFor(localised("hPopTitle"));
    EXPECT_TRUE(player.reads("Congratulations!"));
    EXPECT_TRUE(player.sees("itemImg0076")) << "the items of the last level";
}

TEST_F(Home, AnAwardSplitsIntoAtMostTwentyPiecesThatAFingerCollectsOnceTheyLie) {
    arriveWith(0);
    // 45 does not divide evenly among 20 pieces, so the sum at the end also shows that no
    // remainder is lost.
    HeartMgr::getInstance().makeGold({240, 400}, 45);
    player.wait(0.3s);
    // This tap comes while the coins are still in flight and must collect nothing, hence the full
    // 20 later.
    player.tap("goldObj");
    player.wait(2.7s);
    const auto coins = player.findAll("goldObj");
    ASSERT_EQ(coins.size(), 20);

    // One press is held and drawn across the coins; they are collected by the finger passing over
    // them, without a tap for each.
    player.press("goldObj");
    for (const engine::Image* coin : coins)
        player.moveTo(*coin);
    player.release();
    player.wait(0.7s);
    EXPECT_EQ(data().getGold(), 45);
}

TEST_F(Home, TheNicknameIsTypedInPlaceAndAnEmptyOneBecomesTheDefault) {
    arriveWith(0);
    player.tap("nickBtn");
    // Typing continues after the default name. "DORVA the Sweetest" has 18 characters and is cut
    // to the first 12. The tap elsewhere ends the editing, and the new start reads the name back.
    player.type(" the Sweetest");
    player.tap({240, 600});
    startAtHub();
    EXPECT_EQ(data().getNick(), "DORVA the Sw");

    player.tap("nickBtn");
    for (int letter = 0; letter < 12; ++letter)
        player.pressKey(engine::EditKey::Backspace);
    player.pressKey(engine::EditKey::Enter);
    EXPECT_EQ(data().getNick(), "DORVA");
}

TEST_F(Home, TheLongestNameStaysClearOfThePencilInEachScript) {
    for (const char* locale : {"en-US", "ko-KR", "ja-JP"}) {
        device.localeName = locale;
        startAtHub();
        const engine::Rect pencil = player.findAll("nickBtn").at(0)->stageBounds();
        // Each name has the full 12 characters. The Korean one takes 36 bytes in UTF-8, so a limit
        // counted in bytes would cut it and the search for the field below would fail.
        for (const std::string name : {"WWWWWWWWWWWW", "뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁", "ドルヴァのキッチン日記帳"}) {
            player.tap("nickBtn");
            for (int letter = 0; letter < 12; ++letter)
                player.pressKey(engine::EditKey::Backspace);
            player.type(name);
            player.pressKey(engine::EditKey::Enter);
            player.wait(0.2s);
            const auto fields = player.textFields();
            const auto tag =
                std::find_if(fields.begin(), fields.end(), [&](auto* field) { return field->text() == name; });
            ASSERT_NE(tag, fields.end()) << locale << ' ' << name;
            // The letters themselves are measured, in the field's own coordinates, and their right
            // edge is then converted to the stage to be comparable with the pencil.
            const engine::Rect letters = (*tag)->textBounds();
            EXPECT_LT((*tag)->toStage({letters.right(), letters.y}).x, pencil.x) << locale << ' ' << name;
        }
    }
}

TEST_F(Home, HelpTopicsOpenInPlaceAndAreClosedAgainNextTime) {
    arriveWith(0);
    // The first round leaves a topic open when the popup closes; the second finds out whether it
    // is closed again.
    for (int opening = 0; opening < 2; ++opening) {
        player.tap("setupBtn");
        player.tap("helpBtn");
        EXPECT_FALSE(player.reads("flies"));
        const float lastTopic = player.findAll("popBar").back()->stageBounds().y;
        player.tapText("Dish-washing");
        EXPECT_TRUE(player.reads("flies"));
        // The text unfolds between the topics and pushes the last bar down, by more than 50.
        EXPECT_GT(player.findAll("popBar").back()->stageBounds().y, lastTopic + 50);
        player.tap("xBtn");
    }
}

TEST_F(Home, WhatLiesWhereTheSaveBelongsNeitherHoldsUpTheStartNorKeepsTheNextChangeFromBeingSaved) {
    namespace fs = std::filesystem;
    const auto placeOf = [](const char* name) { return fs::path{engine::runtime().storage().hostPath(name)}; };
    const fs::path save = placeOf("com.zarn.velmo.data2");
    const fs::path id = placeOf("com.zarn.tl.data1");
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }},
        {"links in a circle", [](const fs::path& at) { fs::create_symlink(at.filename(), at); }},
        {"an endless device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a huge file",
         [](const fs::path& at) {
             // The file is created empty and then stretched to 1 GiB, without writing the bytes.
             std::ofstream{at}.close();
             fs::resize_file(at, 1ULL << 30);
         }},
    };
    // Linux reports the peak in KiB, hence the shift to bytes. The peak never falls, so only the
    // growth during a case can be judged, against 128 MiB.
    const auto peakMemory = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return std::int64_t{usage.ru_maxrss} << 10;
    };
    arriveWith(0); // What the first visit to the hub takes is not counted.

    // A game that waited for the pipe would never start.
    alarm(120);
    for (const auto& [what, make] : cases) {
        for (const auto& at : {save, id}) {
            fs::remove_all(at);
            make(at);
        }
        const auto before = peakMemory();
        arriveWith(1);
        EXPECT_LT(peakMemory() - before, 128 << 20) << what;
        // Whatever lies there counts as no save at all, and the game starts from nothing.
        EXPECT_EQ(data().getGold(), 0) << what;
        player.tap(DISH_PILE);
        player.wait(8s);
        startAtTitle();
        EXPECT_EQ(data().getGold(), 100) << what;
        std::error_code unreadable;
        // Gold that survived the restart vouches for the save; the id file is checked here to have
        // taken the obstacle's place. The error code keeps an unreadable path from throwing.
        EXPECT_TRUE(fs::is_regular_file(id, unreadable)) << what;
    }
    // Cancels the timer, which would otherwise end the whole process during a later test.
    alarm(0);
}

} // namespace
} // namespace game
