#include "game/cook/Gestures.h"

#include "engine/display/Quad.h"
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
        runner.emplace(test::Cook::controller());
    }

    void play(std::vector<Act> acts) {
        runner->play(std::move(acts), {.startAfter = 0s});
        player.wait(0.35s);
    }

    engine::Quad* prop;
    std::optional<ActRunner> runner;
    int finished = 0;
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
    player.drag(HOME, {299, 330});
    EXPECT_EQ(finished, 1);
}

TEST_F(Gestures, ASwipeThatIsHeldDoesNotPlayTheDragAfterIt) {
    play({swipe("cut", {.towards = Towards::Left}, done),
          drag("remove", {.prop = prop, .home = HOME, .arrived = leftOf(500)}, done)});
    player.press(HOME);
    player.moveTo(HOME + Point{-5, 40});
    player.moveTo(HOME + Point{20, 0});
    EXPECT_EQ(finished, 0) << "too short, and the wrong way";
    player.moveTo(HOME + Point{14, 0});
    EXPECT_EQ(finished, 1);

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

    player.drag({310, 330}, {110, 330}, 5 * engine::TICK);
    EXPECT_EQ(bar.fraction(), 0.5F);
    player.drag({110, 330}, {110, 630}, 30 * engine::TICK);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(prop->y(), 380) << "the tool stays where its last stroke left it";
    for (const std::string& sound : sounds.audible())
        EXPECT_NE(sound, SOUND_DOUGH_MIX_LOW.name);
}

TEST_F(Gestures, OnlyItsEndFinishesAToolsActAndNotTheActAfterIt) {
    CallBackFunc report;
    std::vector<float> units;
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
    report.finished();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(runner->nowAct(), "tap");
}

} // namespace
} // namespace game
