/*
 * Cooks the dish of one candy from order to payment and photographs the step on show at each
 * moment of handiwork, so that a later dish, a clumsy one or one broken off can be held against a
 * first that went well. Players built around a callback do the watching: the callback passes a
 * tick, reads the controller's step and act, and reports a moment when either changes. A Cook then
 * plays with such a player as its hand. The dishes of one test share the fixture's cook, player
 * and sounds and the singletons behind them, so gold and the number of dishes add up from one dish
 * to the next.
 */
#include "game/cook/CookScene.h"
#include "game/manager/FoodMgr.h"
#include "support/CookTest.h"
#include "support/Looks.h"

#include <gmock/gmock.h>

#include <map>

namespace game {
namespace {

using test::Cook;
using test::Fumble;
using test::Player;

using test::Look;

// Dereferences the current scene, so it may be called only while a step is on.
Look lookOfTheStep() {
    return test::lookOf(*Cook::controller().nowScene());
}

/// An act of a step, or with no name the step's very beginning.
using Moment = std::pair<StepId, std::string>;
using Looks = std::map<Moment, Look>;

// One act may have several entries, as "cut" in Cut has three. The table serves all the candies at
// once, and an entry counts for nothing in a dish that never comes to its step and act.
const std::vector<Fumble> FUMBLES{
    {StepId::Wash, "addMat", {420, 325}, {20, 10}},         {StepId::Wash, "addMat", {420, 325}, {20, 180}},
    {StepId::Wash, "wash", {30, 400}, {1, 1}, 210},         {StepId::Wash, "removeMat", {240, 505}, {-120, -100}},
    {StepId::Cut, "peel", {100, 430}, {10, 10}, 20},        {StepId::Cut, "cut", {240, 460}, {0, 2}, 40},
    {StepId::Cut, "cut", {240, 600}, {0, -20}, 8},          {StepId::Cut, "cut", {340, 440}, {0, 20}, 8},
    {StepId::MakeFrame, "cut", {340, 580}, {-5, 0}, 30},    {StepId::MakeFrame, "cut", {140, 580}, {20, 20}, 5},
    {StepId::MakeFrame, "remove", {240, 460}, {-90, -40}},  {StepId::MakeFrame, "stick", {240, 720}, {0, -5}, 20},
    {StepId::MakeShape, "addMat", {390, 350}, {-150, -20}}, {StepId::MakeShape, "stick", {240, 650}, {0, -5}, 20},
    {StepId::MakeShape, "kettle", {365, 310}, {0, -44}},    {StepId::Freeze, "putIn", {240, 400}, {0, 2}, 40},
    {StepId::Freeze, "close", {240, 560}, {0, 20}, 5},      {StepId::Freeze, "close", {6, 700}, {0, -20}, 5},
    {StepId::Freeze, "timer", {270, 350}, {1, 0}, 20},      {StepId::Freeze, "open", {240, 560}, {0, -20}, 5},
    {StepId::Freeze, "putOut", {240, 560}, {0, -2}, 40},    {StepId::RemoveCup, "cut", {240, 500}, {0, 5}, 20},
    {StepId::RemoveCup, "remove", {240, 480}, {-90, 0}},    {StepId::DrawCandy, "part1_1", {246, 475}, {-20, 0}},
    {StepId::DrawCandy, "part1_3", {200, 495}, {5, 0}, 20}, {StepId::DrawCandy, "earR", {160, 520}, {1, 0}},
    {StepId::DrawCandy, "part2_2", {420, 340}, {-10, 20}},
};

/// Whole dishes of the candy that is the parameter.
class Recipes : public test::CookTest, public testing::WithParamInterface<int> {
protected:
    // Every Cook in these tests is given these wishes, so the candy has to be set before any of
    // them plays.
    Recipes() { cook.wishes.candy = GetParam(); }

    /// The steps that make the candy itself.
    static bool isHandiwork(std::optional<StepId> step) {
        using enum StepId;
        // An empty step equals none of these and falls through to the last line, which then
        // answers false.
        for (const StepId other : {Guest, Menu, AddDeco, PutInDish, Deco, GuestFinish})
            if (step == other)
                return false;
        return step.has_value();
    }

    /// A player who calls back whenever a step of handiwork begins or one of its acts begins to wait for them.
    Player watchful(std::function<void(const Moment&)> notice) {
        // The last moment lives inside the callback, so each watchful player has a memory of its
        // own. It begins at Guest, which is no handiwork, so the first step of handiwork is bound
        // to differ from it and be reported.
        return Player{[this, notice = std::move(notice), last = Moment{StepId::Guest, ""}]() mutable {
            tick();
            const std::optional<StepId> step = Cook::controller().nowStep();
            if (!isHandiwork(step))
                return;
            // The exchange happens on every tick of handiwork, reported or not. From "addMat" to
            // no act nothing is reported, but the empty act is remembered, so a second "addMat" in
            // the same step is reported again.
            const Moment now{*step, Cook::nowAct()};
            if (const Moment before = std::exchange(last, now);
                now.first != before.first || (!now.second.empty() && now.second != before.second))
                notice(now);
        }};
    }

    /// One who notes how each moment looks the first time that it comes.
    Player observant(Looks& looks) {
        // Since emplace leaves an existing entry alone, an act that is repeated keeps its first
        // look. The map is held by reference and must outlive the player.
        return watchful([&looks](const Moment& now) { looks.emplace(now, lookOfTheStep()); });
    }

    /// Plays the step that is on until the gesture of that moment has begun, and lifts the finger.
    void playInto(const Moment& moment) {
        // Thrown out of the tick to break off playStep in the middle of a gesture, which has no
        // other way to end early.
        struct Bored {};
        // The tick on which the act is first seen counts as the first of the 24, and the count
        // runs on even if the act ends before it is over. A moment without an act counts from the
        // step's first tick.
        Player fickle{[&, ticksLeft = 24, begun = moment.second.empty()]() mutable {
            tick();
            begun = begun || Cook::nowAct() == moment.second;
            if (begun && --ticksLeft == 0)
                throw Bored{};
        }};
        // Fails if the step runs to its end without the throw, as it would if the act never came.
        EXPECT_THROW((Cook{fickle, cook.wishes}.playStep()), Bored);
        player.release();
    }

    // Begins outside the kitchen, so whoever calls it must have left the cooking first.
    void returnTo(StepId step) {
        player.wait(2s);
        sendAwayWhatGreetsAnArrival();
        cook.enter();
        cook.skipTo(step);
    }

    /// Plays from the order to the payment.
    Looks makeDish() {
        Looks looks;
        Player hand = observant(looks);
        Cook maker{hand, cook.wishes};
        maker.playTo(StepId::Menu);
        maker.playTo(StepId::GuestFinish);
        // No level is ever reached, whose pop-up would be in the way.
        DataMgr::getInstance().setExp(0);
        maker.playStep();
        return looks;
    }

    // The later looks are taken by value because operator[] adds an empty look for a moment that
    // is missing, which then shows up as a difference with its name. The sizes are compared first,
    // before the loop can add anything.
    static void expectAlike(const Looks& first, Looks later) {
        EXPECT_EQ(later.size(), first.size());
        for (const auto& [moment, look] : first)
            EXPECT_THAT(later[moment], testing::ContainerEq(look)) << nameOf(moment);
    }

    static std::string nameOf(const Moment& moment) {
        return "step " + std::to_string(static_cast<int>(moment.first)) + ", act \"" + moment.second + '"';
    }
};

TEST_P(Recipes, TheSecondDishIsMadeAndPaidJustAsTheFirst) {
    startCooking();
    const auto first = makeDish();
    EXPECT_EQ(gold(), 1000);
    expectAlike(first, makeDish());
    EXPECT_EQ(gold(), 2000);
    EXPECT_EQ(FoodMgr::getInstance().getDishNum(), 2);
}

TEST_P(Recipes, AFumbleChangesNothingAndTheActCanStillBeDone) {
    int fumbles = 0;
    // Runs inside the tick that reports the moment, so the fumble comes before the proper gesture,
    // and the same player must then still manage the act.
    const auto fumbleAbout = [&](const Moment& now) {
        fumbles += fumbleIn(FUMBLES, now.first, now.second, 2s, lookOfTheStep);
    };
    startCooking();
    Player clumsy = watchful(fumbleAbout);
    Cook{clumsy, cook.wishes}.playTo(StepId::GuestFinish);
    cook.playStep();
    EXPECT_GE(fumbles, 16);
    EXPECT_EQ(gold(), 1000);
}

TEST_P(Recipes, AStepLeftInAnyActFallsSilentAndIsThenPlayedAsNew) {
    startCooking();
    const Looks first = makeDish();
    // Only the sounds that this candy's steps hold are proved silent afterwards.
    std::vector<Effect> heldSounds;
    // A candy whose steps never sound the oven timer, for one, leaves it out of the list. The
    // assertion below keeps the check for silence from passing on an empty list.
    for (const Effect& held : {SOUND_WASH_WATER_START, SOUND_WATER_POUR, SOUND_OVEN_TIMER})
        if (sounds.timesPlayed(held.name) > 0)
            heldSounds.push_back(held);
    ASSERT_FALSE(heldSounds.empty());
    player.tap("exitBtn");
    waitForScreen();
    for (const auto& [moment, look] : first) {
        SCOPED_TRACE("after leaving in " + nameOf(moment));
        returnTo(moment.first);
        playInto(moment);
        cook.leave();
        for (const Effect& held : heldSounds)
            EXPECT_THAT(sounds.audible(), testing::Not(testing::Contains(held.name)));

        // The same step is entered a second time and now played to its end, to show that nothing
        // of the broken gesture was kept.
        returnTo(moment.first);
        Looks again;
        Player hand = observant(again);
        Cook{hand, cook.wishes}.playStep();
        cook.waitForStep();
        player.wait(1s);
        for (const auto& [later, laterLook] : again)
            EXPECT_THAT(laterLook, testing::ContainerEq(first.at(later))) << nameOf(later);
        cook.leave();
    }
    // Only the first dish was paid: steps played again on their own earn nothing.
    EXPECT_EQ(gold(), 1000);
}

// The end of the range is left out, so the candies are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Candies, Recipes, testing::Range(0, 4));

} // namespace
} // namespace game
