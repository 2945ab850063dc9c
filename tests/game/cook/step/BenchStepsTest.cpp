/*
 * Plays the washing, cutting, freezing and shell-removing steps by touch, and tries the layer of
 * loose fruit pieces by itself. The step tests choose a candy, start one step and wait for a named
 * act before touching anything, because the acts follow one another and a touch belongs to the act
 * it began in. Results are read from the progress bar, the pictures on show and the sounds played.
 */
#include "engine/display/Image.h"
#include "game/base/Assets.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/cut/PhisicsCut.h"
#include "support/CookTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::Point;
using test::Cook;
using test::Player;

class BenchSteps : public test::CookTest {
protected:
    // This hides the base class's startAt, so the inner call has to be qualified. The wish is set
    // before the step starts, and the pause leaves 0.35 s between the act's arrival and the first
    // touch.
    void startAt(StepId step, int candy, std::string_view act) {
        cook.wishes.candy = candy;
        CookTest::startAt(step);
        cook.waitForAct(act);
        player.wait(0.35s);
    }

    // The second point is a distance, not a place: {0, 90} swipes 90 points down from where the
    // finger lands.
    void swipeIn(std::string_view act, Point from, Point by) {
        cook.waitForAct(act);
        player.swipe(from, by);
    }

    static float progress() { return Cook::controller().progressObj().fraction(); }
    int sparkles() { return sounds.timesPlayed("mat_success"); }
};

TEST_F(BenchSteps, FruitGetsCleanByTheMoveWhileTheWaterRuns) {
    startAt(StepId::Wash, 0, "addMat");
    player.drag({420, 325}, {300, 450});
    cook.waitForAct("wash");
    // Moves count here, not distance: 100 ticks of dragging clean half, 99 more leave the water
    // running, and a last move of a single point brings it to 200 and turns the water off.
    player.drag({190, 505}, {290, 505}, engine::TICK * 100);
    EXPECT_NEAR(Player::findAll("washBowlMat00001").at(0)->alpha(), 0.5, 0.01);
    player.drag({190, 505}, {240, 505}, engine::TICK * 99);
    EXPECT_THAT(sounds.audible(), testing::Contains(SOUND_WASH_WATER_START.name));

    player.drag({240, 505}, {241, 505}, engine::TICK);
    EXPECT_EQ(Player::findAll("washBowlMat00001").at(0)->alpha(), 1);
    EXPECT_THAT(sounds.audible(), testing::Not(testing::Contains(SOUND_WASH_WATER_START.name)));
}

TEST_F(BenchSteps, ThePeelerScrapesOnlyDownwardsAndEachTouchCutsOneSlice) {
    startAt(StepId::Cut, 1, "peel");
    player.press({220, 540});
    player.moveTo({220, 400}, 0.3s);
    EXPECT_EQ(progress(), 0);
    const auto peelStrip = [this](float x) {
        // The jump back to the top is an upward move and scrapes nothing, so one press can serve
        // several strips.
        player.moveTo({x, 400});
        player.moveTo({x, 600}, 0.3s);
    };
    peelStrip(180);
    const float oneStrip = progress();
    peelStrip(180);
    EXPECT_EQ(progress(), oneStrip);
    peelStrip(255);
    player.release();

    cook.waitForAct("cut");
    player.drag({230, 420}, {230, 620}, 0.4s);
    EXPECT_EQ(Player::findAll("pKiwi").size(), 1U) << "the finger passed over the second line as well";
    for (const float x : {215.0F, 180.0F, 145.0F})
        swipeIn("cut", {x, 470}, {0, 90});
    // The slices need time to slide apart; measured at once they would still be near the 30 points
    // they start with.
    player.wait(0.9s);
    EXPECT_FALSE(Player::sees("kiwiSkin") || Player::sees("kiwiEnd"));
    const auto slices = Player::findAll("pKiwi");
    ASSERT_EQ(slices.size(), 4U);
    for (std::size_t i = 1; i < slices.size(); ++i) {
        const Point apart = slices[i]->position() - slices[i - 1]->position();
        EXPECT_GT(std::hypot(apart.x, apart.y), 45) << "they were born 30 apart";
    }
}

TEST_F(BenchSteps, AFullPoolOfPiecesGivesUpItsOldest) {
    startAtHub();
    PhisicsCut& layer = *stage().add<PhisicsCut>();
    for (int piece = 0; piece < 40; ++piece) {
        layer.init(Assets::getAtlasCook().texture("pKiwi0000"), 30, {440, 515});
        player.wait(0.05s);
    }
    player.wait(1s);
    // Of the 40 pieces dropped in, 4 had to go to keep the pool at 36.
    EXPECT_EQ(layer.children().size(), 36U);
    for (const auto& piece : layer.children())
        EXPECT_LT(piece->x(), 480);
}

TEST_F(BenchSteps, TheFreezerRunsOnlyFromFifteenMinutesAndSparklesAsItOpens) {
    startAt(StepId::Freeze, 2, "putIn");
    swipeIn("putIn", {240, 400}, {0, 90});
    swipeIn("close", {240, 600}, {0, -90});
    cook.waitForAct("timer");
    // Minus at 00:00 stays there, and a tap on either button moves the time by one minute.
    for (const auto& [key, reading] : {std::pair{"ovenTimerMinus", "00:00"},
                                       {"ovenTimerPlus", "01:00"},
                                       {"ovenTimerPlus", "02:00"},
                                       {"ovenTimerMinus", "01:00"}}) {
        player.tap(key);
        player.wait(0.3s);
        EXPECT_TRUE(Player::reads(reading)) << reading;
    }
    EXPECT_FALSE(Player::sees("ovenTimerStart"));

    // Holding the button keeps counting up, from 01:00 to one tap above 15:00, which the single
    // minus then takes back.
    player.press("ovenTimerPlus");
    player.wait(3s);
    player.release();
    player.tap("ovenTimerMinus");
    EXPECT_TRUE(Player::reads("15:00"));
    player.tap("ovenTimerStart");
    player.wait(2.5s);
    // The clock runs far faster than real time: 2.5 s take it from 15:00 to somewhere in the
    // eighth minute from the end.
    EXPECT_TRUE(Player::reads("07:"));

    const int before = sparkles();
    swipeIn("open", {240, 480}, {0, 90});
    EXPECT_EQ(sparkles(), before + 1);
    swipeIn("putOut", {240, 520}, {0, -90});
    EXPECT_EQ(sparkles(), before + 1);
    EXPECT_EQ(progress(), 1);
}

TEST_F(BenchSteps, ASwipeHeldOverFromTheCutDoesNotPullTheShellOff) {
    startAt(StepId::RemoveCup, 0, "cut");
    // The finger goes down during cut and stays down into remove. The pull that follows would do
    // for a fresh touch, but this one belongs to the earlier act.
    player.press({242, 490});
    player.moveTo({242, 560}, 0.1s);
    cook.waitForAct("remove");
    player.moveTo({60, 440}, 0.3s);
    player.release();
    player.wait(2s);
    EXPECT_EQ(Cook::nowAct(), "remove");
    EXPECT_TRUE(Player::sees("cupCB"));
}

} // namespace
} // namespace game
