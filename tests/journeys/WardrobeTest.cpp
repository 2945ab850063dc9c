/*
 * Tries on, buys and photographs things in the wardrobe and checks what outlasts a change of
 * category, a way out or a restart. Most tests enter through enterWith, which gives the gold that
 * the case needs, and then tap tiles: the first tap on a tile puts the item on, a second one on
 * the same tile offers it for sale. Starting at the hub again stands for a restart, after which
 * only what was stored can still be there.
 */
#include "engine/display/Image.h"
#include "engine/render/Codec.h"
#include "engine/storage/Storage.h"
#include "game/base/Text.h"
#include "game/manager/AniMgr.h"
#include "game/manager/DataMgr.h"
#include "game/objects/ani/CharAni.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace game {
namespace {

using enum FashionCate;

struct Wardrobe : test::GameTest {
    static DataMgr& data() { return DataMgr::getInstance(); }
    static int shown(FashionCate slot) { return AniMgr::getChar<CharAni>()->shownFashion()[slot]; }

    void enterWith(int gold) {
        startAtHub();
        data().incGold(gold);
        player.tap("dorvaBtn");
        waitForScreen();
    }

    void tapTile(float position) {
        // Tiles stand 99 apart, so tile 2 is tapped at x 254.
        player.tap({56 + 99 * position, 660});
        player.wait(0.4s);
    }
};

TEST_F(Wardrobe, WhatIsBoughtIsThereAfterARestartAndTheServerKnowsIt) {
    enterWith(3800);
    tapTile(2);
    EXPECT_EQ(shown(CATE_CHAR), 2);
    // Trying on costs nothing. The two purchases together take exactly 3800, which leaves 0 below.
    EXPECT_EQ(data().getGold(), 3800);
    tapTile(2);
    player.tap("yesBtn");

    player.tap("houseCateBtn");
    tapTile(1);
    tapTile(1);
    player.tap("yesBtn");
    player.wait(0.1s);

    startAtHub();
    EXPECT_EQ(data().getGold(), 0);
    EXPECT_EQ(shown(CATE_CHAR), 2);
    EXPECT_TRUE(player.sees("Wall1"));

    // Without the local save, what was bought can be known only from the server's records.
    std::filesystem::remove(engine::runtime().storage().hostPath("com.zarn.velmo.data2"));
    startAtHub();
    EXPECT_TRUE(data().getBuyCharItem(CATE_CHAR, 2));
    // Outside CATE_CHAR the item's index is one below its tile: tile 1 shows Wall1 and is item 0.
    EXPECT_TRUE(data().getBuyHouseItem(HouseCate::CATE_WALL, 0));
}

TEST_F(Wardrobe, APreviewIsNeverKeptAndTooLittleGoldBuysNothing) {
    enterWith(1399);
    player.tap("cateBtn20000");
    tapTile(1);
    tapTile(1);
    player.tap("yesBtn");
    EXPECT_TRUE(player.reads("Not enough golds."));
    player.wait(0.4s);
    player.tap("noBtn");
    EXPECT_EQ(shown(CATE_CAP), 0);

    player.tap("houseCateBtn");
    // Going over to the house takes the unpaid cap off again, and -1 is a slot with nothing in it.
    EXPECT_EQ(shown(CATE_CAP), -1);
    tapTile(2);
    EXPECT_TRUE(player.sees("Wall2"));
    player.tap("backBtn");
    waitForScreen();
    EXPECT_TRUE(player.sees("Wall6"));
    EXPECT_EQ(data().getGold(), 1399);
}

TEST_F(Wardrobe, ADragSelectsNothingAndALockedItemOpensTheLevelPopup) {
    enterWith(9000);
    player.drag({450, 660}, {50, 660}, 0.5s);
    // Gives the list time to come to rest. The next item is then tapped by its name, since its
    // place depends on how far the list ran.
    player.wait(3s);
    EXPECT_FALSE(player.sees("buyBtn"));
    player.tap("itemImg0007");
    EXPECT_TRUE(player.sees(localised("hPopTitle", 3))) << "level 0";
    EXPECT_EQ(shown(CATE_CHAR), 0);
}

TEST_F(Wardrobe, AnItemTriedByVideoStaysWornButIsNotOwned) {
    useStandIns();
    enterWith(0);
    player.tap("cateBtn30000");
    tapTile(1);
    tapTile(1);
    player.tap("videoBtn");
    player.waitFor("exMark");
    // Leaves the category and returns, so that the mark and the price are looked at as they are
    // drawn afresh.
    player.tap("cateBtn20000");
    player.tap("cateBtn30000");
    const engine::Rect mark = player.findAll("exMark").at(0)->stageBounds();
    const auto digits = player.findAll("numObjYM");
    EXPECT_TRUE(std::ranges::any_of(digits, [&](const auto* digit) {
        return mark.contains(digit->stageBounds().centre());
    })) << "the price is drawn under the trial mark";

    // The restart tells wearing from owning: the glasses are still on, yet they do not count as
    // bought.
    startAtHub();
    EXPECT_EQ(shown(CATE_GLASS), 0);
    EXPECT_FALSE(data().getBuyCharItem(CATE_GLASS, 0));
}

TEST_F(Wardrobe, TheCameraSavesTheWholeStage) {
    enterWith(0);
    player.tap("cameraBtn");
    const auto photos = engine::runtime().storage().list("/sdcard/TAVOLIN/");
    // Exactly one photo must be there, and the test has to stop here otherwise, as photos[0] is
    // read next.
    ASSERT_THAT(photos, testing::ElementsAre(testing::StartsWith("DORVA_")));
    EXPECT_EQ(engine::pictureSize(*engine::runtime().storage().read("/sdcard/TAVOLIN/" + photos[0])),
              engine::STAGE_SIZE);
}

} // namespace
} // namespace game
