/*
 * Plays the drink step through its three acts: ice falls into the cup, the cup is moved to the
 * other tap, and the drink is poured. Ice and drink both count the frames for which a tap is held,
 * so the tests split holds to show that the count survives a release. The cubes are physics
 * bodies, which must be gone from their space when the step ends or the player walks out.
 */
#include "game/cook/step/ActDrink.h"
#include "engine/display/Image.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/tool/DrinkObj.h"
#include "game/cook/tool/PhisicsIce.h"
#include "support/FurtherStepTest.h"
#include "support/HandGestures.h"
#include "support/MachineGestures.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::Point;
using test::Cook;
using test::Player;
using testing::Contains;
using testing::Not;

class Drinking : public test::FurtherStepTest {
protected:
    Drinking() : FurtherStepTest(StepId::Drink) {}

    // The cast throws unless the drink step is the current scene, so this may be called only while
    // that step is on.
    static const DrinkObj& cup() { return dynamic_cast<const ActDrink&>(*Cook::controller().nowScene()).drinkObj(); }

    /// Where the cubes lie in the cup.
    static std::vector<Point> cubes() {
        std::vector<Point> at;
        for (const auto* cube : Player::findAll("ice0000"))
            at.push_back(cube->position());
        return at;
    }

    // The drink slides up into view: at y equal to its height the cup is empty, at 0 it is full.
    static float level() { return 1 - Player::findAll("drink").at(0)->y() / Player::findAll("drink").at(0)->height(); }

    void hold(Point tap, int frames) {
        player.press(tap);
        // The press accounts for one frame of the hold, so the wait covers the rest.
        player.wait(engine::TICK * (frames - 1));
        player.release();
    }
};

TEST_F(Drinking, FourCubesFallInAndSettleAndTheCupFillsTwiceInARow) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        reach("ice");
        EXPECT_TRUE(cubes().empty());
        EXPECT_EQ(cup().position(), (Point{285, 492}));
        test::holdUntilDone(cook, "ice", test::ICE_TAP);
        EXPECT_EQ(cubes().size(), 4U);
        reach("move");
        for (const Point cube : cubes()) {
            // Cubes are placed in the cup's own coordinates. The inside runs from 15 to 135, and
            // the margin of 20 keeps a cube's middle off the walls.
            EXPECT_GT(cube.x, 15 + 20);
            EXPECT_LT(cube.x, 135 - 20);
            EXPECT_LT(cube.y, 170);
        }
        for (const auto* cube : Player::findAll("ice0000")) {
            const Point middle = cube->stageBounds().centre() - cup().position();
            EXPECT_NEAR(middle.x, cube->x(), 0.01) << "a cube is drawn about its middle";
            EXPECT_NEAR(middle.y, cube->y(), 0.01) << "a cube is drawn about its middle";
        }
        player.drag(test::CUP, test::CUP + Point{-200, 0});
        player.wait(0.2s);
        // The finger moves 200 to the left, which would put the cup at 285 - 200 = 85; standing at
        // 50 shows that it snaps to its place under the tap.
        EXPECT_EQ(cup().position(), (Point{50, 492}));
        test::holdUntilDone(cook, "drink", test::DRINK_TAP);
        EXPECT_EQ(level(), 1);
        EXPECT_THAT(sounds.audible(), Not(Contains("drink_ing")));
        // Fetched while the scene is still current, because cup() could not reach it once the step
        // is over.
        const DrinkObj& filled = cup();
        player.waitUntil([] { return !Cook::controller().nowStep(); });
        EXPECT_EQ(filled.ice().phisics().bodiesInSpace(), 0U);
    }
}

TEST_F(Drinking, ShortHoldsAddUpToACubeEveryTenFrames) {
    reach("ice");
    hold(test::ICE_TAP, 6);
    EXPECT_TRUE(cubes().empty());
    // 6 + 4 = 10 frames make the first cube. The hold of 29 brings the total to 39, one short of
    // the fourth, and a single frame more completes it and ends the act.
    hold(test::ICE_TAP, 4);
    EXPECT_EQ(cubes().size(), 1U);
    EXPECT_EQ(sounds.timesPlayed("ice_fall0") + sounds.timesPlayed("ice_fall1") + sounds.timesPlayed("ice_fall2") +
                  sounds.timesPlayed("ice_fall3"),
              1);
    hold(test::ICE_TAP, 29);
    EXPECT_EQ(Cook::nowAct(), "ice");
    hold(test::ICE_TAP, 1);
    EXPECT_EQ(cubes().size(), 4U);
    EXPECT_EQ(Cook::nowAct(), "");
}

TEST_F(Drinking, TheIceFreezesInTheCupAsItMovesAndACupLeftAwayFromTheTapComesBack) {
    reach("ice");
    player.press(test::ICE_TAP);
    player.waitUntil([] { return Cook::nowAct() != "ice"; });
    player.release();
    cook.waitForAct("move");
    player.press(test::CUP);
    player.moveTo(test::CUP + Point{0, -1});
    // The last cube is still falling, and stays where it is.
    const std::vector<Point> frozen = cubes();
    player.moveTo({300, 100}, 0.5s);
    EXPECT_EQ(cup().y(), 350) << "it goes no higher";
    EXPECT_EQ(cubes(), frozen);
    player.moveTo({400, 600}, 0.3s);
    player.release();
    // Let go away from the drink tap, the cup returns to where it started and the act stays open
    // for another try.
    EXPECT_EQ(cup().position(), (Point{285, 492}));
    player.wait(1s);
    EXPECT_EQ(cubes(), frozen);
    EXPECT_EQ(Cook::nowAct(), "move");
}

TEST_F(Drinking, LettingGoOfTheDrinkTapStopsThePourWhereItIs) {
    test::drink(cook);
    // The play above poured in one hold; this one pours in two.
    test::holdUntilDone(cook, "ice", test::ICE_TAP);
    reach("move");
    player.drag(test::CUP, test::CUP + Point{-200, 0});
    reach("drink");
    hold(test::DRINK_TAP, 40);
    // The drink takes 100 frames to fill the cup, so 40 give 0.4 and the later 60 complete it. The
    // second between them shows that nothing runs on after the release.
    EXPECT_FLOAT_EQ(level(), 0.4F);
    EXPECT_THAT(sounds.audible(), Not(Contains("drink_ing")));
    EXPECT_THAT(sounds.audible(), Contains("drink_end"));
    player.wait(1s);
    EXPECT_FLOAT_EQ(level(), 0.4F);
    hold(test::DRINK_TAP, 60);
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(Cook::controller().progressObj().fraction(), 1);
}

TEST_F(Drinking, WalkingOutInAnyActLeavesNoIceNorSound) {
    for (const char* act : {"ice", "move", "drink"}) {
        SCOPED_TRACE(act);
        // Taken afresh in each round and before walking out, so that the check looks at the cup
        // that was left and not at the one shown on return.
        const DrinkObj& left = cup();
        walkOutAndReturn(act, std::string_view(act) == "move" ? 25 : 40,
                         [&left] { EXPECT_EQ(left.ice().phisics().bodiesInSpace(), 0U); });
        EXPECT_THAT(sounds.audible(), Not(Contains("drink_ing")));
        EXPECT_TRUE(cubes().empty());
    }
}

TEST_F(Drinking, AnUnknownKindOfDrinkPoursTheFirst) {
    auto& other = *stage().add<DrinkObj>();
    const auto shown = [&other] {
        const auto& mask = dynamic_cast<const engine::Sprite&>(*other.children()[2]);
        return dynamic_cast<const engine::Image&>(*mask.children()[0]).texture().name();
    };
    // Kind 4 comes first so that the fallback at 9 has to change the picture. Numbers past either
    // end of the range choose picture 0.
    other.init(4);
    EXPECT_EQ(shown(), "drink0004");
    other.init(9);
    EXPECT_EQ(shown(), "drink0000");
    other.init(-1);
    EXPECT_EQ(shown(), "drink0000");
}

} // namespace
} // namespace game
