/*
 * Buys, unlocks and places decorations in the decorating step, with a simulated player and a
 * chosen amount of gold. Results are read from the pictures on the stage and from the gold, often
 * after a restart, so that a purchase which was shown but not saved would be found out. The later
 * tests move a placed decoration about and follow what lasts into the next meal.
 */
#include "engine/display/Image.h"
#include "game/manager/FoodMgr.h"
#include "support/CookTest.h"

namespace game {
namespace {

class Decorating : public test::CookTest {
protected:
    void answer(const char* button) {
        player.wait(0.5s);
        player.tap(button);
    }

    int goldAfterRestart() {
        startAtHub();
        return gold();
    }

    static engine::Point placeOf(const char* picture) { return test::Player::Place{picture}.point(); }
};

TEST_F(Decorating, EachPurchaseIsShownPaidAndSavedAtOnce) {
    const struct {
        const char* tab;
        const char* icon;
        const char* bought;
        // A dish is paid for once, as 99 gold does not buy one, so its second tap is free. On tab3
        // each tap buys a decoration at 50, which makes 100.
        int paidForTwoTaps;
    } cases[]{
        {"tab0", "icon00000", "deco0_0", 0},
        {"tab1", "icon10003", "dish0003", 100},
        {"tab2", "icon20001", "table0003", 100},
        {"tab3", "icon30002", "deco3_2", 100},
    };
    for (const auto& row : cases) {
        startAt(StepId::Deco, 500);
        player.tap(row.tab);
        player.tap(row.icon);
        player.tap(row.icon);
        EXPECT_TRUE(player.sees(row.bought)) << row.bought;
        EXPECT_EQ(goldAfterRestart(), 500 - row.paidForTwoTaps) << row.bought;
    }
}

TEST_F(Decorating, NothingIsBoughtByScrollingOrWithoutTheGold) {
    startAt(StepId::Deco, 99);
    player.tap("tab3");
    // A drag of 3 points is already a scroll. The 99 gold would pay for a decoration at 50, so an
    // unchanged sum means that none was bought.
    player.drag({270, 210}, {267, 210});
    EXPECT_EQ(gold(), 99);

    player.tap("tab1");
    player.tap("icon10001");
    EXPECT_TRUE(player.reads("Not enough gold"));
    EXPECT_TRUE(player.sees("dish0000"));
    EXPECT_EQ(gold(), 99);
}

TEST_F(Decorating, WhatWasCookedIsNewAndTheRestIsUnlockedForGold) {
    cook.wishes = {.candy = 1, .ribbon = 2, .topping = DishChoices::NONE};
    startAt(StepId::Deco, 900);
    // Candy 1 and ribbon 2 come out as items 1 and 12; the dish has no topping, so nothing else is
    // new.
    EXPECT_EQ(FoodMgr::getInstance().getNewArr(), (std::vector{1, 12}));
    player.tap("icon00001");
    EXPECT_FALSE(player.sees("newTxt"));

    player.tap("icon00003");
    // The tap merely asks; gold is taken after the answer yes.
    EXPECT_EQ(gold(), 900);
    answer("yesBtn");
    EXPECT_FALSE(player.sees("deco0_3")) << "unlocking places nothing";
    player.tap("icon00003");
    EXPECT_TRUE(player.sees("deco0_3"));

    // Unlocking the first item took 800 of the 900 gold and placing it was free, so the 100 left
    // cannot pay for a second.
    player.tap("icon00002");
    answer("yesBtn");
    EXPECT_TRUE(player.reads("Not enough gold"));

    EXPECT_EQ(goldAfterRestart(), 100);
    // True marks an item that is open: the two that were cooked and the one bought.
    for (int item = 0; item < 16; ++item)
        EXPECT_EQ(FoodMgr::getInstance().getIsLockArr(item), item == 1 || item == 3 || item == 12) << item;
}

TEST_F(Decorating, AVideoUnlocksForNothing) {
    useStandIns();
    startAt(StepId::Deco);
    player.tap("icon00002");
    answer("videoBtn");
    player.waitUntil([] { return !test::Player::sees("icon0_B0002"); });

    EXPECT_EQ(goldAfterRestart(), 0);
    EXPECT_TRUE(FoodMgr::getInstance().getIsLockArr(2));
}

TEST_F(Decorating, ADecorationStaysNearTheBoxAndTheDustbinRefundsNothing) {
    startAt(StepId::Deco, 50);
    player.tap("tab3");
    player.tap("icon30000");
    player.drag("deco3_0", {5, 100});
    // The drop at (5, 100) is pulled back to the nearest place allowed, x from 5 to 65 and y from
    // 100 to 330.
    EXPECT_EQ(placeOf("deco3_0"), (engine::Point{65, 330}));

    player.drag("deco3_0", {60, 690});
    EXPECT_FALSE(player.sees("deco3_0"));
    EXPECT_EQ(sounds.timesPlayed("unset"), 1);
    // The 50 gold went into the decoration, and throwing it away gives none back.
    EXPECT_EQ(gold(), 0);
}

TEST_F(Decorating, ADecorationLetGoLowComesUpOutOfTheBoxFront) {
    startAt(StepId::Deco, 50);
    player.tap("tab3");
    player.tap("icon30000");
    player.drag("deco3_0", {265, 700});
    player.wait(0.5s);
    const engine::Image& front = *player.findAll("dishF").at(0);
    // The upper edge of what can be seen of the box front, in stage coordinates and without its
    // transparent margin. Y grows downwards, so a smaller y is above it.
    const float rim = front.stageMatrix().apply(front.texture().trimmed(front.localBounds())).y;
    EXPECT_LT(placeOf("deco3_0").y, rim) << "hidden behind the front";

    player.drag("deco3_0", {265, 420});
    player.wait(0.5s);
    EXPECT_EQ(placeOf("deco3_0"), (engine::Point{265, 420})) << "one that shows stays where it is let go";
}

TEST_F(Decorating, ABoughtTableLastsTheMealAndNothingLastsLonger) {
    startAt(StepId::Deco, 100);
    player.tap("icon00000");
    player.tap("tab2");
    player.tap("icon20004");
    player.tap("nextBtn");
    player.waitFor("eatPic");
    // Table pictures run two ahead of their icons: icon20004 gives table0006, as icon20001 gives
    // table0003.
    EXPECT_TRUE(player.sees("table0006"));

    cook.playStep();
    // Back at this step in the next meal, the table, the placed candy and the new marks must all
    // be gone.
    cook.skipTo(StepId::Deco);
    EXPECT_TRUE(player.sees("table0000"));
    EXPECT_TRUE(player.sees("tab00001"));
    EXPECT_FALSE(player.sees("deco0_0"));
    EXPECT_FALSE(player.sees("newTxt"));
}

} // namespace
} // namespace game
