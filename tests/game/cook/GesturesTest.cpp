/*
 * Tries each kind of act by itself, with a simulated finger on a square lying over a waiting
 * scene. A test hands a list of acts to the fixture's own ActRunner, moves the finger, and reads
 * the number of finished acts, the current act, the progress bar or the sounds. Several tests keep
 * the finger down across two acts, because a new act must not take up a press that began in the
 * old one.
 */
#include "game/cook/Gestures.h"

#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "game/base/Assets.h"
#include "game/cook/ActRunner.h"
#include "game/cook/ProgressObj.h"
#include "game/util/Layout.h"
#include "support/CookTest.h"

namespace game {
namespace {

using engine::Point;

/// Runs acts of its own on a square, over a scene that only waits.
class Gestures : public test::CookTest {
protected:
    static constexpr Point HOME{400, 330};

    Gestures() {
        startAt(StepId::PutInDish);
        prop = addCentred<engine::Quad>(stage(), HOME, engine::Size{60, 60});
        // The runner needs the controller of a started cooking, so it is an optional that is
        // filled after startAt.
        runner.emplace(test::Cook::controller());
    }

    void play(std::vector<Act> acts) {
        runner->play(std::move(acts), {.startAfter = 0s});
        // The pause gives the first act time to start listening, so a test may press right after
        // play(). Tests that look at the first moments call the runner directly.
        player.wait(0.35s);
    }

    engine::Quad* prop;
    std::optional<ActRunner> runner;
    int finished = 0;
    // Acts in one list share this callback, so the count adds up across them.
    Done done = [this] { ++finished; };
};

TEST_F(Gestures, AMissedDropComesBackForAsLongAsItTakes) {
    play({drag("drop", {.prop = prop, .home = HOME, .arrived = closeTo({100, 330})}, done)});
    for (const Point miss : {HOME, Point{300, 330}, Point{400, 700}}) {
        player.press(HOME);
        player.moveTo(miss);
        player.release();
        EXPECT_EQ(prop->position(), HOME);
    }
    EXPECT_EQ(finished, 0);
    // The target is at x 100. Letting go at 300, a distance of 200, missed above; 299 is 199 away
    // and counts.
    player.drag(HOME, {299, 330});
    EXPECT_EQ(finished, 1);
}

TEST_F(Gestures, ASwipeThatIsHeldDoesNotPlayTheDragAfterIt) {
    play({swipe("cut", {.towards = Towards::Left}, done),
          drag("remove", {.prop = prop, .home = HOME, .arrived = leftOf(500)}, done)});
    player.press(HOME);
    // A move is measured from the finger's last point, not from the press. The steps across are
    // -5, +25 and -6: the first is too short, the second goes right, and the third finishes the
    // swipe though it ends to the right of HOME.
    player.moveTo(HOME + Point{-5, 40});
    player.moveTo(HOME + Point{20, 0});
    EXPECT_EQ(finished, 0) << "too short, and the wrong way";
    player.moveTo(HOME + Point{14, 0});
    EXPECT_EQ(finished, 1);

    // A drop left of 500 would finish the drag, HOME included. That "remove" is still the current
    // act shows that it never heard this finger.
    player.moveTo({50, 330}, 1s);
    player.release();
    EXPECT_EQ(runner->nowAct(), "remove");
    EXPECT_EQ(prop->position(), HOME);
}

TEST_F(Gestures, StirringCountsOnlyMovesInTheVesselAndEndsItsSound) {
    play({stir("mix", {.tool = prop, .home = HOME, .inVessel = leftOf(300), .moves = 10}, done)});
    const ProgressObj& bar = test::Cook::controller().progressObj();
    player.drag(HOME, {310, 330});
    EXPECT_EQ(bar.fraction(), 0);

    // 200 points in 5 ticks make five moves of 40, the first ending at 270, inside the vessel.
    // Five of the ten moves asked for fill half the bar.
    player.drag({310, 330}, {110, 330}, 5 * engine::TICK);
    EXPECT_EQ(bar.fraction(), 0.5F);
    // Each tick goes 10 points down, so the fifth move completes the ten at y 380. The remaining
    // 25 no longer move the tool.
    player.drag({110, 330}, {110, 630}, 30 * engine::TICK);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(prop->y(), 380) << "the tool stays where its last stroke left it";
    EXPECT_GT(sounds.timesPlayed(SOUND_DOUGH_MIX_LOW.name), 0);
    for (const std::string& sound : sounds.audible())
        EXPECT_NE(sound, SOUND_DOUGH_MIX_LOW.name);
}

TEST_F(Gestures, OnlyItsEndFinishesAToolsActAndNotTheActAfterIt) {
    CallBackFunc report;
    std::vector<float> units;
    // The tool's callback is kept so that the test can report in the tool's place, at moments of
    // its choosing.
    play({useTool(
              "pour", [&](CallBackFunc given) { report = std::move(given); },
              [&](float fraction) { units.push_back(fraction); }, done),
          tap("tap", {.on = prop}, done)});
    report();
    report.unit(0.5F);
    report.phaseEnded();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(units, (std::vector{0.0F, 0.5F})) << "a tick is a unit without a value";
    report.finished();
    player.wait(0.6s);
    // By now the tap act is current. A late second report from the tool must not finish it.
    report.finished();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(runner->nowAct(), "tap");
}

TEST_F(Gestures, AFingerHeldFromTheLidIntoTheTakingOutLiftsNothing) {
    auto* piece = addCentred<engine::Quad>(stage(), HOME, engine::Size{40, 40});
    piece->setVisible(false);
    int grabs = 0;
    int misses = 0;
    play({swipe("open", {.towards = Towards::Up, .on = prop}, done),
          takeOut("removeMat",
                  {.prop = piece, .from = prop, .row = 300, .onGrab = [&] { ++grabs; }, .onMiss = [&] { ++misses; }},
                  done)});
    player.press(HOME);
    player.moveTo(HOME + Point{0, -6});
    ASSERT_EQ(finished, 1);
    player.wait(0.6s);
    ASSERT_EQ(runner->nowAct(), "removeMat");
    player.moveTo({50, 330}, 0.3s);
    player.release();
    // One sum covers three counters: the finished swipe gives the 1, so there was neither a grab
    // nor a miss.
    EXPECT_EQ(grabs + misses + finished, 1) << "the swipe's finger was not heard";

    player.drag(HOME, {120, 330});
    EXPECT_EQ(misses, 1) << "at x 120 the piece goes back";
    EXPECT_FALSE(piece->visible());
    player.drag(HOME, {119, 330});
    EXPECT_EQ(finished, 2);
    player.wait(1s);
    // The piece ends on the row given to takeOut, not where the finger let go at y 330, and has
    // faded out.
    EXPECT_EQ(piece->position(), (Point{70, 300}));
    EXPECT_EQ(piece->alpha(), 0);
}

TEST_F(Gestures, TheFireButtonTakesOneTapOnceItHasGrownAndTheHeatFollowsASecondLater) {
    auto* button = addCentred<engine::Button>(stage(), {420, 400}, Assets::getAtlasCook2().texture("fireBtn0000"));
    button->setVisible(false);
    int lit = 0;
    int heated = 0;
    runner->play(
        {fire("fire", {.button = button, .light = [&] { ++lit; }, .heat = [&] { ++heated; }}), happen("after", done)},
        {.startAfter = 0s});
    // After a single tick the button is still growing and does not take the tap.
    player.wait(engine::TICK);
    player.tap({420, 400});
    EXPECT_EQ(lit, 0) << "too early";
    player.wait(0.3s);
    player.tap({420, 400});
    const auto litAt = engine::Scheduler::current().ticks();
    player.tap({420, 400});
    EXPECT_EQ(lit, 1);
    player.waitUntil([&] { return heated == 1; });
    EXPECT_EQ(engine::Scheduler::current().ticks() - litAt, engine::TICKS_PER_SECOND);
    EXPECT_EQ(finished, 0);
    player.waitUntil([&] { return finished == 1; });
    // The fire act has no callback for its end, so the act after it marks the moment: half a
    // second after the heat.
    EXPECT_EQ(engine::Scheduler::current().ticks() - litAt, 1.5 * engine::TICKS_PER_SECOND);
    EXPECT_EQ(lit, 1);
}

TEST_F(Gestures, TheTickingLoopFillsTheBarAFrameAUnitAndSparklesOnce) {
    std::vector<float> steps;
    runner->play({ticking("roast", {.total = 100, .onTick = [&](float step) { steps.push_back(step); }}, done)},
                 {.startAfter = 0s});
    player.wait(engine::TICK);
    EXPECT_EQ(steps.size(), 1U) << "the first tick comes at once";
    // One tick and 98 more make 99 units, one short of the total. The next tick is the hundredth
    // and finishes the act.
    player.wait(98 * engine::TICK);
    EXPECT_EQ(finished, 0);
    player.wait(engine::TICK);
    EXPECT_EQ(finished, 1);
    player.wait(1s);
    // Each unit is 1/100 of the bar, and the extra second has added none.
    EXPECT_EQ(steps, std::vector<float>(100, 0.01F));
    EXPECT_EQ(test::Cook::controller().progressObj().fraction(), 1);
    EXPECT_EQ(sounds.timesPlayed(SOUND_MAT_SUCCESS.name), 1);
}

} // namespace
} // namespace game
