/*
 * Grills one piece of food through its six acts, from lighting the fire to lifting the roasted
 * piece off. playTo() performs the gestures that lead to an act, and pieceLooks() reads how far
 * the piece has been seasoned and roasted. The cookware is fetched from the controller each time,
 * and its sound, its bodies and its piece must be gone whenever the step is left.
 */
#include "engine/display/Image.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/tool/GrillObj.h"
#include "support/FurtherStepTest.h"
#include "support/HandGestures.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::Point;
using test::Cook;
using test::Player;
using testing::Contains;
using testing::Not;

class Grilling : public test::FurtherStepTest {
protected:
    Grilling() : FurtherStepTest(StepId::Grill) {}

    static GrillObj& grill() { return Cook::controller().cookware<GrillObj>(); }
    static float bar() { return Cook::controller().progressObj().fraction(); }

    /// The looks of the piece on the grill, from the bottom: raw, salt, pepper, roasted; none while it is not there.
    static std::vector<float> pieceLooks() {
        // The grill's children are filtered by type, as it holds other things too. A visible piece
        // gives four alphas and a hidden one none, so the size alone tells whether a piece is
        // there.
        std::vector<float> looks;
        for (const auto& child : grill().children())
            if (const auto* piece = dynamic_cast<const ChangeObj*>(child.get()); piece && piece->visible())
                for (const auto& look : piece->children())
                    looks.push_back(look->alpha());
        return looks;
    }

    /// Plays the acts that come before this one.
    void playTo(std::string_view act) {
        // Each turn plays one act and waits until its name changes. Roasting has no gesture here
        // and simply runs its time. The act asked for must still lie ahead or be on now, or the
        // loop will not meet it.
        for (std::string_view now; (now = armed()) != act;) {
            if (now == "fire")
                player.tap({420, 400});
            else if (now == "addMat")
                player.drag({430, 360}, {240, 490});
            else if (now == "salt" || now == "pepper")
                test::shake(player, {400, 400}, 6), player.release();
            player.waitUntil([now] { return Cook::nowAct() != now; });
        }
    }

    std::string_view armed() {
        // The name is empty between acts. Once there is one, the pause gives its prop time to be
        // ready for the finger.
        player.waitUntil([] { return !Cook::nowAct().empty(); });
        player.wait(0.35s);
        return Cook::nowAct();
    }
};

TEST_F(Grilling, APieceIsSeasonedRoastedAndLiftedOffTwiceInARow) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        cook.waitForStep();
        EXPECT_FALSE(Player::sees("fireBtn0000")) << "the fire button waits for its act";
        cook.waitForAct("fire");
        EXPECT_TRUE(pieceLooks().empty()) << "the grill starts empty";
        playTo("salt");
        EXPECT_THAT(sounds.audible(), Contains("frypan_oil1"));
        EXPECT_THAT(pieceLooks(), testing::ElementsAre(1, 0, 0, 0));
        playTo("roastMat");
        // Roasting has already begun during the pause in armed(), so the top look is partly in,
        // neither 0 nor 1.
        EXPECT_THAT(pieceLooks(), testing::ElementsAre(1, 1, 1, testing::AllOf(testing::Gt(0), testing::Lt(1))));
        playTo("removeMat");
        EXPECT_THAT(pieceLooks(), testing::ElementsAre(1, 1, 1, 1));
        EXPECT_EQ(bar(), 1);
        player.drag({244, 494}, {60, 400});
        EXPECT_THAT(sounds.audible(), Not(Contains("frypan_oil1")));
        EXPECT_EQ(grill().phisics().bodiesInSpace(), 0U);
        player.waitUntil([] { return !Cook::controller().nowStep(); });
    }
    EXPECT_EQ(sounds.timesPlayed("burner_on"), 2);
}

TEST_F(Grilling, APieceGoesOnWhereTheFingerLetsGoAndGlidesBackFromAMiss) {
    playTo("addMat");
    // The finger ends below the grill while the piece that it holds by its foot hangs over it.
    player.drag({430, 415}, {240, 640});
    const auto* prop = Player::findAll("grillMat00000").back();
    EXPECT_GT(prop->stageBounds().centre().y, 370);
    player.wait(0.1s);
    EXPECT_EQ(prop->stageBounds().centre(), (Point{430, 360}));
    EXPECT_EQ(Cook::nowAct(), "addMat");
    player.drag({430, 360}, {240, 490});
    EXPECT_EQ(pieceLooks().size(), 4U);
}

TEST_F(Grilling, OnlyTheLeftEdgeBetweenTwoHeightsTakesTheRoastedPieceOff) {
    // The finger must end left of 100, and neither as high as 199 nor as low as 551. The one
    // release that succeeds comes last, since it takes the piece away; until then playTo() returns
    // at once because the act is still on.
    for (const auto& [release, off] : std::vector<std::pair<Point, bool>>{
             {{99, 199}, false}, {{99, 551}, false}, {{100, 300}, false}, {{99, 200}, true}}) {
        SCOPED_TRACE(std::to_string(release.x) + ", " + std::to_string(release.y));
        playTo("removeMat");
        player.drag({244, 494}, release);
        player.wait(0.2s);
        EXPECT_EQ(Cook::nowAct() == "removeMat", !off);
        EXPECT_EQ(pieceLooks().size(), off ? 0U : 4U);
    }
}

TEST_F(Grilling, WalkingOutInAnyActLeavesNothingBehind) {
    for (const char* act : {"fire", "addMat", "salt", "pepper", "roastMat", "removeMat"}) {
        SCOPED_TRACE(act);
        // The check calls grill() itself, so it looks at the cookware as the controller holds it
        // at that moment.
        walkOutAndReturn(act, 20, [] {
            EXPECT_EQ(grill().phisics().bodiesInSpace(), 0U);
            EXPECT_FALSE(grill().visible());
        });
        EXPECT_THAT(sounds.audible(), Not(Contains("frypan_oil1")));
        EXPECT_TRUE(pieceLooks().empty());
    }
}

} // namespace
} // namespace game
