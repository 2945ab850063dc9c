/*
 * Simulated touches drive a scrolling list of tiles, and the tests check where its offset settles,
 * which tiles are drawn and whether it still listens for frames. A test calls fill first, which
 * rebuilds the tiles and hands them to the list; pull and flick then differ in whether the finger
 * rests before release, and so in whether the list coasts. Offsets are 0 at the start and negative
 * further along: five tiles in a view of 300 end at -200.
 */
#include "game/util/ScrollSprite.h"

#include "engine/core/Scheduler.h"
#include "engine/display/Stage.h"
#include "game/util/Layout.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Point;

/// Tiles of 100 points behind a view of 300, at the corner of the stage.
struct DragList : test::EngineTest {
    void fill(int count, ScrollSprite::Layout layout = {}) {
        tiles.clear();
        for (int i = 0; i < count; ++i)
            tiles.push_back(std::make_shared<engine::Quad>(engine::Size{100, 100}));
        // Set over the caller's layout, so a test names only what differs and the view stays the
        // same.
        layout.view = {0, 0, 300, 300};
        list.initData(tiles, layout);
        list.init();
    }

    /// Holds the finger still before letting go, so that nothing coasts.
    void pull(Point from, Point to) {
        player.press(from);
        player.moveTo(to, 0.2s);
        player.wait(0.1s);
        player.release();
    }

    /// Lets go right after one move.
    void flick(Point from, Point by) {
        player.press(from);
        player.moveTo(from + by);
        player.release();
    }

    ScrollSprite& list = *stage().add<ScrollSprite>();
    std::vector<std::shared_ptr<engine::DisplayObject>> tiles;
};

TEST_F(DragList, CoastsByTheLastMoveOfTheDrag) {
    fill(10);
    for (const auto& [move, coasted] : {std::pair{1.0F, 0.0F}, {2.0F, 18.5F}}) {
        // The second round expects -20.5 counted from 0, not from the -1 that the first one left,
        // so it relies on this call to put the list back at its start.
        list.update();
        flick({250, 50}, {-move, 0});
        player.wait(1s);
        EXPECT_NEAR(list.offset(), -move - coasted, 0.1);
    }
}

TEST_F(DragList, ARowReboundsFromItsEndAndAColumnStopsDead) {
    fill(5);
    flick({250, 50}, {-40, 0});
    player.waitUntil([this] { return list.offset() == -200; }, 1s);
    player.wait(2s);
    EXPECT_GT(list.offset(), -190);

    fill(5, {.direction = ScrollSprite::COL});
    flick({50, 250}, {0, -40});
    player.wait(2s);
    EXPECT_EQ(list.offset(), -200);
}

TEST_F(DragList, AShortListEasesBackToItsStart) {
    fill(2);
    pull({50, 50}, {150, 50});
    EXPECT_NEAR(list.offset(), 80, 0.01);
    tick();
    // One tick takes away a fifth of the distance left, 80 to 64. The exact 0 below asks the
    // easing to finish there, not just to come near.
    EXPECT_NEAR(list.offset(), 64, 0.01);
    player.wait(1s);
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(DragList, ATapOnAScrolledListSelectsAndDoesNotFling) {
    fill(20);
    engine::Scope scope;
    int taps = 0;
    onTap(scope, list, Axis::Horizontal, [&] { ++taps; });

    flick({250, 50}, {-20, 0});
    player.wait(2s);
    const float rest = list.offset();
    EXPECT_EQ(taps, 0);

    player.tap({150, 50});
    // A move across the list's axis neither scrolls it nor spoils the tap, hence two taps in the
    // end.
    flick({150, 20}, {0, 60});
    player.wait(1s);
    EXPECT_EQ(list.offset(), rest);
    EXPECT_EQ(taps, 2);
}

TEST_F(DragList, OnlyTilesInTheCullingRectangleAreDrawn) {
    fill(10, {.realVisible = engine::Rect{0, 0, 250, 100}});
    EXPECT_EQ(tiles[0]->alpha(), 1);
    EXPECT_EQ(tiles[3]->alpha(), 0);
    // At -110 the first tile spans -110 to -10, outside the rectangle, and the fourth spans 190 to
    // 290, partly inside its 250.
    pull({250, 50}, {140, 50});
    EXPECT_EQ(tiles[0]->alpha(), 0);
    EXPECT_EQ(tiles[3]->alpha(), 1);
}

TEST_F(DragList, ClosingInTheMiddleOfADragLeavesNoDragBehind) {
    fill(2);
    player.press({50, 50});
    player.moveTo({150, 50});
    list.destroy();
    player.release();
    list.init(false);
    player.wait(1s);
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(DragList, AListAtRestTakesNoFrameAndWakesWhenItHasToMove) {
    const auto& frame = engine::Scheduler::current().frame;
    fill(10);
    pull({250, 50}, {50, 50});
    player.wait(1s);
    const float rest = list.offset();
    ASSERT_LT(rest, -100);
    EXPECT_FALSE(frame.heard());

    // The strip grows shorter than where it stands, so it eases back to its new end.
    for (const auto& tile : tiles)
        std::static_pointer_cast<engine::Quad>(tile)->setSize({20, 100});
    list.update(false, true);
    EXPECT_TRUE(frame.heard());
    player.wait(1s);
    // Ten tiles of 20 fill 200 of the 300 in view, so the only place left to rest is 0.
    EXPECT_EQ(list.offset(), 0);
    EXPECT_FALSE(frame.heard());

    list.destroy();
    // An update after destroy must not make the list listen for frames again.
    list.update(false);
    EXPECT_FALSE(frame.heard());
}

} // namespace
} // namespace game
