/*
 * Plays the mixer step by touch and checks it by what is drawn and what can be heard. The tests
 * stop at four acts, addMat, milk, turnOn and turnOff, and the fixture's base class brings the
 * step to the one asked for. The contents of the jar are read back through picture names, so a
 * material counts as mixed only when the player can see it there.
 */
#include "engine/display/Clip.h"
#include "game/cook/CookScene.h"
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

class Mixing : public test::FurtherStepTest {
protected:
    Mixing() : FurtherStepTest(StepId::Mixer) {}

    // The result follows this fixed list, not the order of the drops, so the tests can compare it
    // with ElementsAre.
    static std::vector<std::string> inJar() {
        std::vector<std::string> shown;
        for (const char* fruit : {"Strawberry", "Mango", "Blueberry", "Pineapple", "Grapefruit", "Salt"})
            if (Player::sees(std::string("mixer") + fruit + "0000"))
                shown.emplace_back(fruit);
        return shown;
    }
};

TEST_F(Mixing, FruitSaltAndMilkAreMixedUnderTheLidAndTheMixerStopsByItselfTwiceInARow) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        reach("addMat");
        EXPECT_TRUE(inJar().empty());
        EXPECT_FALSE(Player::sees("mixerC0000"));
        test::mix(cook);
        EXPECT_THAT(inJar(), testing::ElementsAre("Strawberry", "Salt"));
        EXPECT_TRUE(Player::sees("mixerC0000"));
        EXPECT_TRUE(Player::sees("mixerBtn0001"));
        EXPECT_THAT(sounds.audible(), Contains("grind_ing"));
        // No touch is made from here on: the grinding has to end and the button go back within
        // these 3 s by themselves.
        player.wait(3s);
        EXPECT_THAT(sounds.audible(), Not(Contains("grind_ing")));
        EXPECT_TRUE(Player::sees("mixerBtn0000"));
        player.wait(1.2s);
        const auto mixture = Player::findAll("aMixerMixture");
        ASSERT_EQ(mixture.size(), 1U);
        const auto& clip = dynamic_cast<const engine::Clip&>(*mixture[0]);
        EXPECT_EQ(clip.currentFrame(), clip.frameCount() - 1);
        EXPECT_FALSE(clip.playing());
        // The second run needs a new step, so the old one has to be gone before the loop goes
        // round.
        player.waitUntil([] { return !Cook::controller().nowStep(); });
    }
}

TEST_F(Mixing, AMissedDropJumpsBackAndTheMilkRisesOnlyWithThePour) {
    reach("addMat");
    player.drag({400, 250}, {440, 700});
    EXPECT_EQ(Player::findAll("mixerMat0").at(0)->stageBounds().centre(), (Point{400, 250}));
    EXPECT_EQ(Cook::nowAct(), "addMat");
    // This menu takes two materials: after the first drop addMat comes round again, and the second
    // drop leads on to milk.
    player.drag({400, 250}, {240, 480});
    reach("addMat");
    player.drag({400, 250}, {240, 480});
    reach("milk");
    test::tip(player, test::MILK_PAIL);
    // The pail is held tipped until the milk passes y 100. Since y grows downwards, a smaller y
    // means a fuller jar.
    player.waitUntil([] { return Player::sees("mixerMilk0000") && Player::findAll("mixerMilk0000")[0]->y() < 100; });
    player.release();
    const float level = Player::findAll("mixerMilk0000")[0]->y();
    player.wait(1s);
    EXPECT_EQ(Player::findAll("mixerMilk0000")[0]->y(), level);
    EXPECT_EQ(Cook::nowAct(), "milk");
}

TEST_F(Mixing, TheFourthMenuTakesThreeMaterialsAndAnUnknownOneIsTheFirst) {
    reach("addMat");
    // Menus count from 0, so 3 is the fourth. The 7 used further down matches no menu and gives
    // the strawberry and salt of menu 0.
    Cook::controller().nowScene()->init(3);
    test::mix(cook);
    EXPECT_THAT(inJar(), testing::ElementsAre("Pineapple", "Grapefruit", "Salt"));
    player.wait(0.5s);
    EXPECT_TRUE(Player::sees("dMixerMixture"));

    Cook::controller().nowScene()->init(7);
    test::mix(cook);
    EXPECT_THAT(inJar(), testing::ElementsAre("Strawberry", "Salt"));
}

TEST_F(Mixing, WalkingOutInAnyActLeavesNoSoundNorMaterialBehind) {
    for (const auto& [act, ticks] : {std::pair{"addMat", 30}, {"milk", 60}, {"turnOn", 10}, {"turnOff", 20}}) {
        SCOPED_TRACE(act);
        walkOutAndReturn(act, ticks, [] { EXPECT_FALSE(Player::sees("mixerB0000")); });
        EXPECT_THAT(sounds.audible(), Not(Contains("grind_ing")));
        EXPECT_THAT(sounds.audible(), Not(Contains("water_pour")));
        reach("addMat");
        EXPECT_TRUE(inJar().empty());
        EXPECT_EQ(Player::findAll("mixerMat0").size(), 1U) << "only the first material waits";
    }
}

} // namespace
} // namespace game
