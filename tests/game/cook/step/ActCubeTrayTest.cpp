/*
 * Pours milk into a tray of eight cells and follows the level through the height at which each
 * cell's milk picture stands. The tests play the act to its end twice, stop it half-way and leave
 * during it, to show that the cells move together and that nothing carries over.
 */
#include "engine/display/Image.h"
#include "support/FurtherStepTest.h"
#include "support/HandGestures.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using test::Cook;
using test::Player;

class CubeTray : public test::FurtherStepTest {
protected:
    CubeTray() : FurtherStepTest(StepId::CubeTray) {}

    /// Where the milk stands in each cell that shows it: 70 empty, 10 full.
    static std::vector<float> milk() {
        std::vector<float> levels;
        // Milk that stands at 0 is left out, so an untouched tray gives an empty list.
        for (const auto* cell : Player::findAll("cubeTrayMilk0000"))
            if (cell->y() != 0)
                levels.push_back(cell->y());
        return levels;
    }
};

TEST_F(CubeTray, AllEightCellsFillTogetherAndTheStepEndsWithoutACheerTwiceInARow) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        cook.waitForAct("milk");
        EXPECT_TRUE(milk().empty());
        player.wait(0.35s);
        test::tip(player, {380, 420});
        player.wait(engine::TICK * 3);
        const std::vector<float> early = milk();
        // Checked with an assertion because the next lines read the first element.
        ASSERT_EQ(early.size(), 8U);
        EXPECT_LT(early[0], 70);
        EXPECT_THAT(early, testing::Each(early[0]));
        player.waitUntil([] { return Cook::nowAct() != "milk"; });
        player.release();
        // Read between the end of the act and the end of the step, while the full tray can still
        // be seen.
        EXPECT_THAT(milk(), testing::Each(10));
        player.waitUntil([] { return !Cook::controller().nowStep(); });
    }
    EXPECT_EQ(sounds.timesPlayed("scene_change"), 0);
}

TEST_F(CubeTray, APourLeftHalfWayLeavesEveryCellHalfFull) {
    cook.waitForAct("milk");
    player.wait(0.35s);
    test::tip(player, {380, 420});
    // The size is tested first, which keeps the index valid while no cell shows milk. Half of the
    // way from 70 to 10 is 30 points, hence 40.
    player.waitUntil([] { return milk().size() == 8 && milk()[0] <= 40; });
    player.release();
    player.wait(1s);
    EXPECT_THAT(milk(), testing::Each(40));
    EXPECT_EQ(Cook::nowAct(), "milk");
}

TEST_F(CubeTray, WalkingOutDuringThePourLeavesNoSound) {
    walkOutAndReturn("milk", 60, [] { EXPECT_FALSE(Player::sees("cubeTray0000")); });
    EXPECT_THAT(sounds.audible(), testing::Not(testing::Contains("water_pour")));
    cook.waitForAct("milk");
    EXPECT_TRUE(milk().empty());
}

} // namespace
} // namespace game
