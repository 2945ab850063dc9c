/*
 * Drives each kind of dispenser with finger moves and checks how many units it reports, when it
 * finishes and what is heard. A test places a dispenser, hands its init the callback from
 * report(), then plays gestures; the callback fills the records that the expectations read. Those
 * records belong to the fixture, so one test can run several dispensers in turn, provided that
 * each starts with a fresh report(). Most of the timing is counted in scheduler ticks, which lets
 * a finish be pinned to the last unit exactly.
 */
#include "game/cook/ProgressObj.h"
#include "game/cook/material/ChocoObj.h"
#include "game/cook/material/KettleObj.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/OilObj.h"
#include "game/cook/material/PigmentObj.h"
#include "game/cook/material/PowderObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/material/SauceObj.h"
#include "game/custom/ColorConst.h"
#include "game/util/Layout.h"
#include "support/CookTest.h"
#include "support/HandGestures.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::Point;
using engine::Scheduler;
using testing::Contains;
using testing::Not;

constexpr Point HOME{350, 350};

/// Sets dispensers over a scene that only waits, and notes what they report and when.
class Dispensers : public test::CookTest {
protected:
    // The exchange hands back the old flag, so only the first call starts the cooking and later
    // ones add to the same running scene. Whatever must be set before the game starts therefore
    // has to be set before the first place().
    template <typename T, typename... Args>
    T& place(Args... args) {
        if (!std::exchange(_started, true))
            startCooking();
        return *addAt<T>(stage(), HOME, test::Cook::controller(), args...);
    }

    // Asking for a callback also empties the records, so a second init(report()) in one test
    // counts from zero again. lastUnitAt is not reset and means something only once a unit has
    // arrived. The callback holds this, so it must not be called after the fixture is gone.
    CallBackFunc report() {
        units.clear();
        finishedAt.clear();
        return [this](int code, float fraction) {
            if (code == CallBackFunc::FINISHED) {
                finishedAt.push_back(now());
                return;
            }
            units.push_back(fraction);
            lastUnitAt = now();
        };
    }

    /// Presses the dispenser and makes these vertical moves, one a tick; 0 holds still.
    void moveBy(const std::vector<float>& drops, Point finger = HOME) {
        player.press(finger);
        for (const float drop : drops)
            player.moveTo(finger += {0, drop});
    }

    /// Tips it by so many whole points, lets go, and says how many units that poured.
    std::size_t pourAfterRising(int points, Point from = HOME) {
        // Only units that arrive during this call are counted, because the list is emptied first.
        // The rise and the three still moves make four ticks at or past the angle, hence the 4
        // that callers expect; the wait after the release lets delayed reports come in.
        units.clear();
        moveBy({-static_cast<float>(points), 0, 0, 0}, from);
        player.release();
        player.wait(0.2s);
        return units.size();
    }

    // The angle is read from the picture's parent, which is what turns. at(0) throws if the
    // picture is not on the stage, so a missing one fails the test instead of reading past the
    // end.
    static float degreesOf(std::string_view picture) {
        return engine::degrees(test::Player::findAll(picture).at(0)->parent()->rotation());
    }

    static std::int64_t now() { return Scheduler::current().ticks(); }
    static float bar() { return test::Cook::controller().progressObj().fraction(); }

    std::vector<float> units;
    std::int64_t lastUnitAt = 0;
    std::vector<std::int64_t> finishedAt;

private:
    bool _started = false;
};

TEST_F(Dispensers, EveryLiquidPoursAHundredUnitsAndThenFinishesOnce) {
    for (int kind = LiquidObj::WATER; kind <= LiquidObj::CUSTOM; ++kind) {
        SCOPED_TRACE(kind);
        auto& liquid = place<LiquidObj>(static_cast<LiquidObj::Kind>(kind));
        liquid.init(report());
        player.wait(0.35s);
        test::tip(player, HOME);
        player.waitUntil([&] { return !liquid.visible(); });
        player.release();
        // This has to stop the test on a mismatch, since back() on an empty vector is undefined.
        ASSERT_EQ(units.size(), 100U);
        EXPECT_EQ(units.back(), 1);
        EXPECT_EQ(finishedAt, std::vector{lastUnitAt + 30});
    }
}

TEST_F(Dispensers, AJugPoursOnlyAtItsAngleAndKeepsItsCountBetweenTouches) {
    place<LiquidObj>(LiquidObj::WATER).init(report());
    player.wait(0.35s);
    // Only upward moves count, each cut to whole points: 20 + 15 + 0 + 0 = 35, one short of 36.
    // Adding the fractions up first would give 37.7 and pour.
    moveBy({-20, 30, -15.9F, -0.9F, -0.9F, 0, 0});
    EXPECT_TRUE(units.empty()) << "35 whole points upwards are one too few";
    player.release();

    // The 36 points are reached on the first move, and sinking 50 afterwards does not stop the
    // flow, so four moves pour four units.
    moveBy({-36, 50, 0, 0});
    player.release();
    player.wait(1s);
    EXPECT_EQ(units.size(), 4U);
    EXPECT_EQ(sounds.timesPlayed("water_pour"), 1);
    EXPECT_THAT(sounds.audible(), Not(Contains("water_pour")));

    // The rise starts from zero with each touch while the count goes on: 35 points pour nothing,
    // the last one makes 36 and adds a single unit, 4 + 1 = 5 of 100.
    moveBy({-35, 0, -1});
    EXPECT_EQ(units.size(), 5U);
    EXPECT_FLOAT_EQ(bar(), 0.05F);
}

TEST_F(Dispensers, AnAutomaticBowlEmptiesWithoutTheFingerHoweverLateItsReports) {
    // With a delay of 2s the bar and the reports part ways: the bar is full after 1.8s, before the
    // first unit has been reported. Finishing must wait for the late reports and still come once.
    place<LiquidObj>(LiquidObj::CUSTOM, "bowlSH", true).init(report(), {.delay = 2s});
    player.wait(0.35s);
    test::tip(player, HOME);
    player.release();
    player.wait(1.8s);
    EXPECT_EQ(bar(), 1);
    EXPECT_TRUE(units.empty());
    player.wait(2.5s);
    EXPECT_EQ(units.size(), 100U);
    EXPECT_EQ(finishedAt.size(), 1U);
}

TEST_F(Dispensers, ColouringCountsAsItLands) {
    place<PigmentObj>("pigment").init(report(), ColorConst::GREEN);
    player.wait(0.35s);
    // Three ticks at the pouring angle make three units. None has landed when the finger lifts, so
    // the bar still reads 0; 0.4s later it shows 3 of 100.
    moveBy({-55, 0, 0});
    player.release();
    EXPECT_EQ(bar(), 0);
    EXPECT_TRUE(player.sees("dirArrow"));
    player.wait(0.4s);
    EXPECT_FLOAT_EQ(bar(), 0.03F);

    test::tip(player, HOME);
    player.wait(3s);
    EXPECT_EQ(units.size(), 100U);
    // Unlike the jugs, which finish 30 ticks after their last unit, the colouring finishes in the
    // very tick in which that unit lands.
    EXPECT_EQ(finishedAt, std::vector{lastUnitAt});
}

TEST_F(Dispensers, TheKettleReportsItsEndThoughItDestroysItselfInTheSameTick) {
    auto& kettle = place<KettleObj>();
    kettle.init(report(), {}, true);
    player.wait(0.2s);
    test::tip(player, HOME);
    // The wait ends as soon as the kettle hides, so a finish reported any later than its own
    // destruction would be missing from the list.
    player.waitUntil([&] { return !kettle.visible(); });
    EXPECT_EQ(units.size(), 50U);
    EXPECT_EQ(finishedAt, std::vector{lastUnitAt + 30});
}

TEST_F(Dispensers, ASecondAutomaticPourOutlastsTheFirstOnesEnd) {
    auto& kettle = place<KettleObj>();
    kettle.initAuto({3, ColorConst::BROWN});
    player.wait(0.6s);
    // The second pour begins 0.6s into the first. It falls silent between 0.9s and 1.1s after its
    // start, so an equally long first pour would end 0.3s to 0.5s into it, and that end must
    // neither fade the kettle nor stop the sound.
    kettle.initAuto({3, ColorConst::BROWN});
    player.wait(0.9s);
    EXPECT_EQ(player.findAll("kettle").at(0)->parent()->alpha(), 1);
    EXPECT_THAT(sounds.audible(), Contains("water_pour"));
    player.wait(0.2s);
    EXPECT_THAT(sounds.audible(), Not(Contains("water_pour")));
}

TEST_F(Dispensers, DestroyedInMidPourItFallsSilentAndStartsAfresh) {
    auto& honey = place<LiquidObj>(LiquidObj::HONEY);
    honey.init(report());
    player.wait(0.35s);
    test::tip(player, HOME);
    player.wait(0.2s);
    ASSERT_THAT(sounds.audible(), Contains("dough_mix_high"));
    honey.destroy();
    EXPECT_THAT(sounds.audible(), Not(Contains("dough_mix_high")));

    // The finger has been down since the tip, through both the destroy and this init. A touch that
    // began in the earlier use must not pour in the new one, even after 3s.
    honey.init(report());
    player.wait(3s);
    EXPECT_TRUE(units.empty());
    EXPECT_EQ(bar(), 0);
}

TEST_F(Dispensers, AShakeIsAQuickMoveDownAndSoonAfterOneThatIsNot) {
    // Builds a list of moves: the drop first, stillness or one small move next, and a rise of 4
    // after the given number of ticks. The rise is written last because with one frame it shares a
    // slot with the move in between: upAfter(6, 1) is {6, -4}.
    const auto upAfter = [](float down, std::size_t frames, float meanwhile = 0) {
        std::vector<float> drops(frames + 1);
        drops[0] = down;
        drops[1] = meanwhile;
        drops[frames] = -4;
        return drops;
    };
    // Each case pairs its moves with the shakes expected. A drop of 5 is too small and 6 is
    // enough; a rise 14 ticks after the drop counts and one after 15 does not. After 20 still
    // ticks it counts again, but not if a move of 3 came in between.
    const std::vector<std::pair<std::vector<float>, std::size_t>> cases{
        {upAfter(5, 1), 0},  {upAfter(6, 1), 1},     {upAfter(8, 14), 1}, {upAfter(8, 15), 0}, {upAfter(8, 16), 0},
        {upAfter(8, 20), 1}, {upAfter(8, 20, 3), 0}, {{8, 0, 0, 0}, 0},   {{-4}, 0}, // The last use ended on a move
                                                                                     // down, which must not begin a
                                                                                     // shake in this one.
    };
    auto& sugar = place<PowderSObj>(PowderSObj::SUGAR);
    for (const auto& [drops, shakes] : cases) {
        sugar.init(report());
        player.wait(0.35s);
        moveBy(drops);
        player.release();
        EXPECT_EQ(units.size(), shakes) << testing::PrintToString(drops);
    }
}

TEST_F(Dispensers, SixShakesOverTwoTouchesEmptyEveryShakerEvenWithoutParticles) {
    // Taking a Shaker lets the seasonings and the sauce tube run through the same steps. The count
    // must carry over from the first touch to the second, stop at six although more shaking
    // follows, and finish in the tick of the last unit.
    const auto empty = [this](const Shaker& shaker) {
        player.wait(0.35s);
        test::shake(player, HOME, 3);
        player.release();
        player.wait(0.3s);
        test::shake(player, HOME, 4);
        player.wait(0.5s);
        player.release();
        EXPECT_EQ(units.size(), 6U);
        EXPECT_EQ(finishedAt, std::vector{lastUnitAt});
        EXPECT_FALSE(shaker.visible());
    };
    // Set before the first place(), and so before the game starts. Units must not depend on
    // particles being drawn.
    driverDescription = "Software rasteriser";
    for (int kind = PowderSObj::SUGAR; kind <= PowderSObj::BSUGAR; ++kind) {
        auto& seasoning = place<PowderSObj>(static_cast<PowderSObj::Kind>(kind));
        seasoning.init(report());
        empty(seasoning);
    }
    auto& tube = place<SauceObj>(SauceObj::TYPE_TUBE, "syrupS");
    tube.init(report(), ColorConst::YELLOW);
    empty(tube);
    EXPECT_EQ(sounds.timesPlayed("sauce_drop"), 7);
}

TEST_F(Dispensers, EveryBowlAndPotPoursAtItsOwnAngleAndSinksAsItEmpties) {
    struct Container {
        LiquidBowlObj::Kind kind;
        int span;
        std::string_view name;
        std::string_view content;
    };
    // The second number is the rise, in whole points, at which that container starts to pour. For
    // a bowl at 45, a rise of 44 gives nothing and 45 gives four units.
    const std::vector<Container> containers{
        {LiquidBowlObj::C_BOWL, 45, "mixBowl", "mixBatter"},       {LiquidBowlObj::C_POT, 45, "soupPot", "soupPotSoup"},
        {LiquidBowlObj::C_BOWLS, 45, "smallBowl", "smallBowlEgg"}, {LiquidBowlObj::C_CAN, 60, "milkCan", "milkCanMilk"},
        {LiquidBowlObj::C_FRYPAN, 20, "fryPan", "fryPanSauce"},    {LiquidBowlObj::C_CUSTOM, 75, "pail", "pailWater"},
    };
    for (const auto& [kind, span, name, content] : containers) {
        SCOPED_TRACE(name);
        auto& bowl = place<LiquidBowlObj>(ColorConst::WHITE, kind, name, content);
        bowl.init(report(), 0.2s, SOUND_WATER_POUR, 0.5s);
        player.wait(0.35s);
        // The finger goes down where the content is drawn, not at HOME.
        const Point held = test::Player::Place{std::string(content)}.point();
        EXPECT_EQ(pourAfterRising(span - 1, held), 0U) << "a point short of its angle";
        EXPECT_EQ(pourAfterRising(span, held), 4U) << "released four frames after reaching it";

        // Looked up before the pour ends, because the content is read once more when the bar is
        // full. It fades in step with the bar: at a quarter poured its alpha is 0.75.
        const auto* liquid = player.findAll(content).at(0);
        moveBy({-static_cast<float>(span), 0}, held);
        EXPECT_FLOAT_EQ(liquid->alpha(), 1 - bar());
        player.waitUntil([&] { return bar() == 1; });
        EXPECT_EQ(liquid->alpha(), 0);
        player.release();
        player.wait(1s);
        EXPECT_EQ(finishedAt, std::vector{lastUnitAt + 30});
        player.wait(0.5s);
        EXPECT_FALSE(bowl.visible());
    }
}

TEST_F(Dispensers, TheOilBottleSoundsItsLastDropsAgainWhenLetGoJustAfterItsEnd) {
    for (const auto kind : {OilObj::ABOVE_SOLID, OilObj::ABOVE_LIQUID}) {
        auto& oil = place<OilObj>(kind);
        oil.init(report());
        player.wait(0.35s);
        EXPECT_EQ(pourAfterRising(54), 4U);
        // Sounds add up over both rounds, three to a round, and the kind serves as the round
        // number: 1 then 3 for the first bottle, 4 then 6 for the second. This holds only while
        // the two kinds are 0 and 1, in that order.
        EXPECT_EQ(sounds.timesPlayed("oil_end"), 1 + 3 * kind);

        test::tip(player, HOME);
        // Stopping at 97 leaves three units for the short wait, so the finger lifts after the pour
        // has run out but before the bottle is gone.
        player.waitUntil([&] { return units.size() == 97; });
        EXPECT_EQ(lastUnitAt, now()) << "each unit reports at once";
        player.wait(0.2s);
        player.release();
        EXPECT_EQ(sounds.timesPlayed("oil_end"), 3 + 3 * kind) << "at the end, and again as the finger lifts";
        player.waitUntil([&] { return !oil.visible(); });
        EXPECT_EQ(finishedAt, std::vector{lastUnitAt + 30}) << "the bottle destroys itself as its end falls due";
    }
}

TEST_F(Dispensers, ABagCountsItsFlourAsItLandsAndEndsEvenWhenLetGoFirst) {
    auto& flour = place<PowderObj>("wheatPwd");
    flour.init(report());
    player.wait(0.35s);
    test::tip(player, HOME);
    player.wait(0.85s);
    EXPECT_EQ(bar(), 0) << "nothing has landed yet";
    player.wait(1.05s);
    player.release();
    // Read before the wait, so that the comparison shows only what landed after the finger had
    // gone.
    const float atRelease = bar();
    player.wait(0.85s);
    EXPECT_GT(bar(), atRelease) << "what was falling still lands";
    test::tip(player, HOME);
    player.wait(1.5s);
    player.release();
    player.wait(1s);
    ASSERT_EQ(units.size(), 100U);
    EXPECT_EQ(finishedAt, std::vector{lastUnitAt});
    EXPECT_FALSE(flour.visible());

    auto& popcorn = place<PowderObj>("ricePwd", PowderObj::POPCORN);
    popcorn.init(report(), ColorConst::WHITE);
    player.wait(0.35s);
    test::tip(player, HOME);
    player.wait(0.3s);
    // Destroyed after 0.3s, before anything can have landed. The full second of waiting gives a
    // stray landing time to show up.
    popcorn.destroy();
    player.wait(1s);
    EXPECT_TRUE(units.empty()) << "what was falling when it was put away never lands";
    EXPECT_EQ(bar(), 0);
}

TEST_F(Dispensers, TheChipTrayTipsAllItsChipsOnceItIsTiltedFarEnough) {
    auto& tray = place<ChocoObj>();
    for (const int type : {0, 2}) {
        // The sound count runs on across both chip types, so each round compares with its own
        // starting value.
        const int landings = sounds.timesPlayed("mat_putdown");
        tray.init(report(), type);
        test::Cook::controller().progressObj().initBar(4);
        player.wait(0.35s);
        // A rise of 29 tilts the tray to 40 degrees and tips nothing; 30 is the limit past which
        // it swings to 70 and stays there, even as the finger sinks 80 points.
        moveBy({-29, 0});
        player.release();
        player.wait(0.15s);
        EXPECT_FLOAT_EQ(degreesOf("chocoT"), -40);
        EXPECT_FALSE(player.findAll("chocoT").at(0)->parent()->parent()->children().front()->visible());

        moveBy({-30, 40, 40});
        EXPECT_FLOAT_EQ(degreesOf("chocoT"), -70) << "the tray stays tipped whatever the finger does";
        player.release();
        player.waitUntil([&] { return !units.empty(); });
        EXPECT_EQ(units, std::vector<float>{0}) << "a bare report";
        EXPECT_GT(sounds.timesPlayed("mat_putdown"), landings) << "the chips are heard landing";
        EXPECT_EQ(bar(), 0);
        // The extra second proves that the chips make one report in all, not one for each chip.
        player.wait(1s);
        EXPECT_EQ(units.size(), 1U);
        EXPECT_FALSE(tray.visible());
    }
}

} // namespace
} // namespace game
