#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "engine/display/Clip.h"
#include "engine/particles/ParticleSystem.h"
#include "game/cook/CookScene.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/StepTable.h"
#include "game/cook/ani/CookwareAni.h"
#include "game/cook/tool/SteamBObj.h"
#include "support/CookTest.h"
#include "support/HandGestures.h"
#include "support/Looks.h"

#include <gmock/gmock.h>

#include <numbers>
#include <set>

namespace game {
namespace {

using engine::Point;
using test::Cook;
using test::Fumble;
using test::Look;
using test::Player;

/// A moment of a step: its beginning, or an act as it begins to wait for the player.
struct Moment {
    std::string act;
    Look look;
    Look still; ///< Without where what plays by itself has come to.
};
using Moments = std::vector<Moment>;

/// What another run of a step must show as this one did at a moment. The saucepan's stirring goes on from the way it
/// was last turning, however long ago: so once its chocolate has been stirred, the chocolate may lie turned otherwise
/// and the stirring may have taken a few ticks more or less, by which what plays by itself stands on or behind.
Look alike(const Moments& moments, std::size_t moment) {
    const auto begun = moments.begin() + static_cast<std::ptrdiff_t>(moment);
    if (std::ranges::find(moments.begin(), begun, "chocoMix", &Moment::act) == begun)
        return moments[moment].look;
    Look look = moments[moment].still;
    std::erase_if(look, [](const std::string& line) { return line.starts_with("panChoco"); });
    return look;
}

Look stillLookOfTheCooking() {
    return test::stillLookOf(Cook::controller());
}

template <typename T>
const T* findUnder(const engine::DisplayObject& object) {
    if (const auto* found = dynamic_cast<const T*>(&object))
        return found;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&object))
        for (const auto& child : sprite->children())
            if (const T* found = findUnder<T>(*child))
                return found;
    return nullptr;
}

const std::vector<Fumble> FUMBLES{
    {StepId::Steam, "addMat", {400, 357}, {60, 340}},      {StepId::Steam, "addMat", {400, 357}, {}, 0},
    {StepId::Steam, "open", {240, 470}, {0, -5}, 3},       {StepId::Steam, "open", {240, 470}, {0, 20}, 5},
    {StepId::Steam, "open", {440, 300}, {0, -20}, 3},      {StepId::Steam, "removeMat", {240, 470}, {-120, -70}},
    {StepId::SteamB, "addMat", {400, 357}, {60, 340}},     {StepId::WidePot, "addMat", {400, 360}, {60, 340}},
    {StepId::Dough, "roll", {60, 300}, {0, 10}, 20},       {StepId::Oven, "close", {240, 560}, {0, -2}, 5},
    {StepId::Oven, "close", {240, 560}, {0, 30}, 3},       {StepId::Oven, "close", {240, 200}, {0, -30}, 3},
    {StepId::Oven, "timer", {270, 350}, {0, 0}, 0},        {StepId::Oven, "open", {240, 560}, {0, 2}, 5},
    {StepId::Oven, "open", {240, 560}, {0, -30}, 3},       {StepId::Blend, "open", {240, 300}, {0, 20}, 3},
    {StepId::Blend, "open", {240, 300}, {-20, 0}, 3},      {StepId::Blend, "addMat", {400, 330}, {0, -250}},
    {StepId::Blend, "close", {240, 300}, {-20, 0}, 3},     {StepId::Blend, "close", {240, 300}, {0, -20}, 3},
    {StepId::Mortar, "addMat", {400, 380}, {0, -250}},     {StepId::Mortar, "addMat", {400, 380}, {}, 0},
    {StepId::Mortar, "sesameMash", {400, 380}, {0, -250}}, {StepId::Mortar, "sesameMash", {240, 500}, {10, 0}, 5},
};

/// What the random source of every run of a step begins from.
constexpr std::uint64_t SEED = 26;

/// A further step, and the type that a recipe asks of the bowl.
struct Further {
    StepId step;
    int bowlType = 0;
};

/// Every step of the table that no recipe plays, each with every type that a recipe may ask of it, so that a step
/// added to the table is tested here without a word more.
std::vector<Further> furtherSteps() {
    // What a visit plays around every recipe.
    using enum StepId;
    std::set<StepId> played{Guest, GuestFinish, PutInDish, Deco, YesOrNo};
    for (int kind = 0; !recipeOf(kind).empty(); ++kind) {
        const std::vector<StepId> recipe = recipeOf(kind);
        played.insert(recipe.begin(), recipe.end());
    }
    std::vector<Further> steps;
    for (const StepEntry& entry : stepTable())
        if (!played.contains(entry.id))
            for (const int type : entry.id == Bowl ? std::vector{0, 1} : std::vector{0})
                steps.push_back({entry.id, type});
    return steps;
}

std::string nameOf(const testing::TestParamInfo<Further>& info) {
    return std::to_string(static_cast<int>(info.param.step)) + "_" + std::to_string(info.param.bowlType);
}

/// A further step, which the test queues in the middle of a dish as a recipe would.
class FurtherSteps : public test::CookTest, public testing::WithParamInterface<Further> {
protected:
    static StepId step() { return GetParam().step; }

    /// Has the step played instead of the syrup, so many times in a row, and then the rest of the strawberry candy.
    void queueStep(int times = 1) {
        cook.skipTo(StepId::Frypan);
        Cook::controller().bowlAct().assign(static_cast<std::size_t>(times), GetParam().bowlType);
        Cook::controller().addSteps(std::vector<StepId>(static_cast<std::size_t>(times), step()));
        Cook::controller().nextScene();
        // The step begins behind the cover; the player who plays it sees it from its first frame.
        ASSERT_EQ(Cook::controller().nowStep(), std::nullopt);
    }

    /// A player who calls back as the step begins, and whenever one of its acts begins to wait for them.
    Player watchful(std::function<void(const std::string& act)> notice) {
        return Player{[this, notice = std::move(notice), last = std::optional<std::string>{}]() mutable {
            tick();
            if (Cook::controller().nowStep() != step()) {
                last.reset();
                return;
            }
            const std::string now{Cook::nowAct()};
            if (const auto before = std::exchange(last, now); !before || (!now.empty() && now != *before))
                notice(now);
        }};
    }

    /// Plays the step once, noting how each moment looks. Every run draws the same random numbers, from its beginning.
    Moments playStep() {
        Moments moments;
        Player hand = watchful([&](const std::string& act) {
            if (moments.empty())
                engine::runtime().random() = engine::Random{SEED};
            moments.push_back({act, test::lookOf(Cook::controller()), stillLookOfTheCooking()});
        });
        Cook{hand, cook.wishes}.playStep();
        return moments;
    }

    void leaveAfterTheStep() {
        EXPECT_EQ(cook.waitForStep(), StepId::Wash);
        player.wait(1s);
        cook.leave();
    }

    /// Plays the step until the gesture of its nth moment has begun, and lifts the finger.
    void playInto(std::size_t moment) {
        struct Bored {};
        std::size_t seen = 0;
        int ticksLeft = 24;
        Player fickle = watchful([&](const std::string& /*act*/) { ++seen; });
        Player restless{[&] {
            fickle.wait(engine::TICK);
            if (seen > moment && --ticksLeft == 0)
                throw Bored{};
        }};
        EXPECT_THROW((Cook{restless, cook.wishes}.playStep()), Bored);
        player.release();
    }
};

TEST_P(FurtherSteps, ArePlayedByTouchesToTheCheerTwiceInARowAlike) {
    startCooking();
    queueStep(2);
    // The ice-cube tray moves on without a cheer.
    const int cheers = step() == StepId::CubeTray ? 0 : 1;
    const Moments first = playStep();
    EXPECT_EQ(sounds.timesPlayed(SOUND_SCENE_CHANGE.name), cheers);
    const Moments second = playStep();
    EXPECT_EQ(sounds.timesPlayed(SOUND_SCENE_CHANGE.name), 2 * cheers);
    EXPECT_EQ(cook.waitForStep(), StepId::Wash);

    ASSERT_EQ(second.size(), first.size());
    for (std::size_t moment = 0; moment < first.size(); ++moment) {
        EXPECT_EQ(second[moment].act, first[moment].act);
        EXPECT_THAT(alike(second, moment), testing::ContainerEq(alike(first, moment))) << first[moment].act;
    }
}

TEST_P(FurtherSteps, AFumbleChangesNothingAndTheActCanStillBeDone) {
    int fumbles = 0;
    const auto fumbleAbout = [&](const std::string& act) {
        fumbles += fumbleIn(FUMBLES, step(), act, 1s, stillLookOfTheCooking);
    };
    startCooking();
    queueStep();
    Player clumsy = watchful(fumbleAbout);
    Cook{clumsy, cook.wishes}.playStep();
    EXPECT_GE(fumbles, std::ranges::count(FUMBLES, step(), &Fumble::step));
    EXPECT_EQ(cook.waitForStep(), StepId::Wash);
}

TEST_P(FurtherSteps, LeftInAnyActLeaveNothingRunningAndArePlayedAsNewAfter) {
    startCooking();
    queueStep();
    const std::size_t before = sounds.played().size();
    const Moments first = playStep();
    // Every sound that the step plays is proved silent once the player has walked out of it.
    std::set<std::string> stepSounds;
    for (std::size_t i = before; i < sounds.played().size(); ++i)
        stepSounds.insert(sounds.played()[i].name);
    ASSERT_FALSE(stepSounds.empty());
    EXPECT_EQ(cook.waitForStep(), StepId::Wash);
    player.wait(1s);
    // And once the step has ended by itself, before the next one asks for anything.
    for (const std::string& sound : stepSounds)
        EXPECT_THAT(sounds.audible(), testing::Not(testing::Contains(sound))) << "once the step is over";
    cook.leave();
    const std::vector<std::string> listening = test::listeningForTouches(Cook::controller());
    for (std::size_t moment = 0; moment < first.size() && !HasFailure(); ++moment) {
        SCOPED_TRACE("after leaving in \"" + first[moment].act + '"');
        sendAwayWhatGreetsAnArrival();
        cook.enter();
        queueStep();
        playInto(moment);
        cook.leave();
        player.wait(1s);
        EXPECT_THAT(test::leftRunning(Cook::controller()), testing::IsEmpty());
        EXPECT_THAT(test::listeningForTouches(Cook::controller()), testing::ContainerEq(listening));
        for (const std::string& sound : stepSounds)
            EXPECT_THAT(sounds.audible(), testing::Not(testing::Contains(sound)));

        sendAwayWhatGreetsAnArrival();
        cook.enter();
        queueStep();
        const Moments again = playStep();
        ASSERT_EQ(again.size(), first.size());
        for (std::size_t later = 0; later < first.size(); ++later)
            EXPECT_THAT(alike(again, later), testing::ContainerEq(alike(first, later))) << first[later].act;
        leaveAfterTheStep();
    }
}

/// One further step alone, played up to one of its acts.
class FurtherStep : public test::CookTest {
protected:
    void playUpTo(StepId step, std::string_view act) {
        startCooking();
        queueAndPlayUpTo(step, act);
    }

    void queueAndPlayUpTo(StepId step, std::string_view act) {
        cook.skipTo(StepId::Frypan);
        Cook::controller().addSteps({step});
        Cook::controller().nextScene();
        struct There {};
        Player impatient{[this, act] {
            tick();
            if (Cook::nowAct() == act)
                throw There{};
        }};
        EXPECT_THROW((Cook{impatient, cook.wishes}.playStep()), There);
        player.release();
        player.wait(0.35s);
    }

    static float bar() { return Cook::controller().progressObj().fraction(); }
};

TEST_F(FurtherStep, TheDoughReadsTheStrokeFromItsFirstFramesAndThePinRollsAlongIt) {
    struct Case {
        Point sum;
        float degrees;
        Point rolled; ///< By a move of (10, 10) once the stroke is read.
    };
    const float along = 10 * std::numbers::sqrt2_v<float> / 2;
    const Point rising{along, -along};
    const Point falling{along, along};
    const std::vector<Case> cases{
        {{5, -5}, 45, rising},
        {{5, 5}, -45, falling},
        {{16, 5}, 90, {10, 0}},
        {{5, 16}, 0, {0, 10}},
        {{1, 1}, 0, {0, 10}},
        {{0, 0}, 0, {0, 10}},
        // Only a stroke that goes more than three times as far along an axis as across it runs along it: sums just
        // under each boundary, on it and just over.
        {{10, 29.5F}, -45, falling},
        {{10, 30}, -45, falling},
        {{10, 30.5F}, 0, {0, 10}},
        {{-10, 30.5F}, 0, {0, 10}},
        {{29.5F, -10}, 45, rising},
        {{30, -10}, 45, rising},
        {{30.5F, -10}, 90, {10, 0}},
        {{-30.5F, -10}, 90, {10, 0}},
    };
    playUpTo(StepId::Dough, "roll");
    // The board, the dough, the pin and the hint.
    const engine::DisplayObject& pin = *Cook::controller().nowScene()->children()[2];
    constexpr Point DOUGH{240, 535};
    for (const Case& stroke : cases) {
        SCOPED_TRACE(std::to_string(stroke.sum.x) + ", " + std::to_string(stroke.sum.y));
        player.press(DOUGH);
        if (stroke.sum != Point{})
            player.moveTo(DOUGH + stroke.sum);
        player.wait(0.15s);
        EXPECT_NEAR(engine::degrees(pin.rotation()), stroke.degrees, 1e-3);
        EXPECT_EQ(pin.alpha(), 1);
        const Point before = pin.position();
        player.moveTo(DOUGH + stroke.sum + Point{10, 10});
        EXPECT_NEAR(pin.x() - before.x, stroke.rolled.x, 1e-3);
        EXPECT_NEAR(pin.y() - before.y, stroke.rolled.y, 1e-3);
        player.release();
        player.wait(0.2s);
    }
    EXPECT_EQ(Cook::nowAct(), "roll");

    player.press(DOUGH);
    player.moveTo(DOUGH + Point{0, 20});
    player.wait(0.15s);
    player.release();
    player.wait(engine::TICK);
    player.press(DOUGH);
    const float fading = pin.alpha();
    player.wait(engine::TICK);
    EXPECT_LT(pin.alpha(), fading) << "a new touch lets the pin fade on until its stroke is read";
    player.release();

    EXPECT_NE(engine::runtime().stage().targetAt({60, 545}), Cook::controller().nowScene()->children()[0].get())
        << "the board takes no touches";
}

TEST_F(FurtherStep, TheRiceRisesFromBelowAsTheBowlPoursIt) {
    playUpTo(StepId::Rice, "bowl");
    EXPECT_FALSE(Player::sees("potRiceWater"));
    test::tip(player, {390, 335});
    player.waitUntil([] { return Player::sees("potRiceWater"); });
    EXPECT_NEAR(Player::findAll("potRiceWater").back()->stageBounds().y, 459.4, 0.01);
    player.waitUntil([] { return Cook::nowAct() != "bowl"; });
    player.release();
    EXPECT_EQ(Player::findAll("potRiceWater").back()->stageBounds().y, 400);
}

TEST_F(FurtherStep, FoodLetGoWhereOnlyTheLidWillComeIsInTheBasket) {
    playUpTo(StepId::SteamB, "addMat");
    const auto* basket = findUnder<SteamBObj>(Cook::controller());
    ASSERT_NE(basket, nullptr);
    constexpr Point UNDER_THE_LID{240, 320};
    ASSERT_TRUE(basket->covers(UNDER_THE_LID));
    ASSERT_FALSE(Player::findAll("steam0000").back()->stageBounds().contains(UNDER_THE_LID));
    player.drag({400, 357}, UNDER_THE_LID);
    player.wait(engine::TICK);
    EXPECT_EQ(Cook::nowAct(), "");
    EXPECT_TRUE(Player::sees("steamSPotato"));
}

TEST_F(FurtherStep, TheSteamerTakesFoodWhereItsPartsWillShowAndOnlyThereOnEveryRun) {
    struct Case {
        Point at;
        bool taken;
    };
    // Up to the one that drops it in.
    const std::vector<Case> cases{
        {{90, 250}, false},  // Over the lid once lifted away, where nothing of the steamer stands.
        {{390, 230}, false}, // The same.
        {{240, 200}, false}, // Above the steam.
        {{60, 460}, false},  // Beside the steamer.
        {{240, 292}, true},  // Where the steam rises, which has not yet.
    };
    const auto comeBack = [this] {
        cook.leave();
        sendAwayWhatGreetsAnArrival();
        cook.enter();
    };
    startCooking();
    for (const char* run : {"the first run", "a later run"}) {
        SCOPED_TRACE(run);
        queueAndPlayUpTo(StepId::Steam, "addMat");
        for (const Case& drop : cases) {
            SCOPED_TRACE(std::to_string(drop.at.x) + ", " + std::to_string(drop.at.y));
            player.drag({400, 357}, drop.at);
            player.wait(engine::TICK);
            // The rest of the cases would find the act over.
            ASSERT_EQ(Cook::nowAct() != "addMat", drop.taken);
            if (!drop.taken)
                player.wait(0.35s);
        }
        // A whole run between: the steam has risen, and the lid been lifted away.
        comeBack();
        cook.skipTo(StepId::Frypan);
        Cook::controller().addSteps({StepId::Steam});
        Cook::controller().nextScene();
        Cook{player, cook.wishes}.playStep();
        EXPECT_EQ(cook.waitForStep(), StepId::Wash);
        comeBack();
    }
}

TEST_F(FurtherStep, StirredOffThePotNothingCountsAndAPaddleTakenOutOfTheWindowStaysOnIt) {
    playUpTo(StepId::WidePot, "waterMix");
    player.press({360, 430});
    player.moveTo({700, -200});
    test::circle(player, {420, 80}, 30);
    player.release();
    EXPECT_EQ(bar(), 0);
    EXPECT_EQ(sounds.timesPlayed(SOUND_DOUGH_MIX_LOW.name), 0);
    const engine::Rect paddle = Player::findAll("paddle0000").back()->stageBounds();
    EXPECT_TRUE((engine::Rect{0, 0, engine::STAGE_SIZE.width, engine::STAGE_SIZE.height}).intersects(paddle))
        << "the paddle is out of reach";

    player.press("paddle0000");
    player.moveTo({250, 450}, 0.2s);
    test::circle(player, {250, 450}, 100);
    EXPECT_GT(bar(), 0.4F);
    test::circle(player, {250, 450}, 100);
    player.release();
    player.waitUntil([] { return Cook::controller().nowStep() == StepId::Wash; });
}

TEST_F(FurtherStep, TheOvenTimerCountsFromFifteenMinutesAndOpensAtZeroAfterADishLeftInItsCountDown) {
    constexpr Point PLUS{430, 350};
    playUpTo(StepId::Oven, "timer");
    EXPECT_NEAR(bar(), 1.0F / 3, 1e-6);
    EXPECT_TRUE(Player::reads("00:00"));
    player.press(PLUS);
    EXPECT_TRUE(Player::reads("01:00"));
    player.waitUntil([] { return Player::sees("ovenTimerStart0000"); });
    EXPECT_TRUE(Player::reads("15:00"));
    player.wait(0.5s);
    EXPECT_TRUE(Player::reads("15:00")) << "the keys stop at 15:00, even while the finger stays";
    player.release();
    player.tap({350, 420});
    player.wait(0.5s);
    EXPECT_FALSE(Player::reads("15:00"));
    EXPECT_NEAR(bar(), 1.0F / 3, 1e-6);
    cook.leave();

    sendAwayWhatGreetsAnArrival();
    cook.enter();
    queueAndPlayUpTo(StepId::Oven, "timer");
    EXPECT_TRUE(Player::reads("00:00"));
    EXPECT_FALSE(Player::sees("ovenTimerStart0000"));
}

TEST_F(FurtherStep, AnOvenGivenAKindWithoutPiecesOfItsOwnBakesTheFirstKind) {
    startCooking();
    Cook::controller().choices().mMat = 4;
    queueAndPlayUpTo(StepId::Oven, "close");
    EXPECT_TRUE(Player::sees("ovenMat0000"));
    Cook{player, cook.wishes}.playStep();
    EXPECT_EQ(cook.waitForStep(), StepId::Wash);
}

TEST_F(FurtherStep, ThePestleGrindsOnEachMoveDownAfterAMoveUpAndTheTenthEndsTheGrinding) {
    constexpr Point PESTLE{240, 500};
    playUpTo(StepId::Mortar, "sesameMash");
    player.drag({400, 380}, {240, 520});
    player.waitUntil([] { return Cook::nowAct() == "sesameMash"; });
    player.wait(0.1s);
    const auto* pestle = Player::findAll("mortarBat0000").back();
    player.press(PESTLE);
    player.moveTo(PESTLE + Point{40, 0});
    EXPECT_EQ(bar(), 0) << "sideways";
    EXPECT_EQ(pestle->x(), 240);
    player.moveTo(PESTLE + Point{40, 100});
    EXPECT_EQ(bar(), 0.1F) << "the first move down grinds";
    EXPECT_EQ(pestle->y(), 580);
    player.moveTo(PESTLE + Point{40, 140});
    EXPECT_EQ(bar(), 0.1F) << "down again, without a move up";
    for (int stroke = 2; stroke <= 10; ++stroke) {
        player.moveTo(PESTLE + Point{0, -200});
        EXPECT_EQ(pestle->y(), 500);
        player.moveTo(PESTLE);
    }
    EXPECT_EQ(bar(), 1);
    EXPECT_EQ(sounds.timesPlayed(SOUND_EGG_MIX_IN.name), 10);
    EXPECT_EQ(sounds.timesPlayed(SOUND_MAT_SUCCESS.name), 1);
    player.moveTo(PESTLE + Point{0, -50});
    player.moveTo(PESTLE);
    EXPECT_EQ(sounds.timesPlayed(SOUND_EGG_MIX_IN.name), 11) << "a stroke in the fade still grinds";
    player.release();
    player.wait(0.3s);
    EXPECT_EQ(Cook::nowAct(), "sesameMash") << "the grinding ends half a second after the tenth stroke";
    player.wait(0.3s);
    EXPECT_EQ(Cook::nowAct(), "");
    player.wait(0.5s);
    EXPECT_EQ(Cook::nowAct(), "sugar");
}

TEST_F(FurtherStep, TheBlenderTicksEveryThirdMoveAnywhereAndStopsAFifthOfASecondAfterTheLast) {
    playUpTo(StepId::Blend, "mix");
    player.press({60, 700});
    player.moveTo({70, 700});
    player.moveTo({80, 700});
    EXPECT_EQ(bar(), 0) << "moves 1 and 2";
    EXPECT_FALSE(Player::sees("blenderMix"));
    player.moveTo({90, 700});
    ASSERT_TRUE(Player::sees("blenderMix"));
    EXPECT_FLOAT_EQ(bar(), 0.01F);
    EXPECT_THAT(sounds.audible(), testing::Contains(SOUND_GRIND_ING.name));
    player.wait(0.15s);
    EXPECT_EQ(sounds.timesPlayed(SOUND_GRIND_END.name), 0);
    player.wait(0.1s);
    EXPECT_EQ(sounds.timesPlayed(SOUND_GRIND_END.name), 1);
    EXPECT_THAT(sounds.audible(), testing::Not(testing::Contains(SOUND_GRIND_ING.name)));
    for (int move = 3; move < 300; ++move)
        player.moveTo({move % 2 == 0 ? 90.0F : 400.0F, 100});
    EXPECT_EQ(bar(), 1);
    EXPECT_EQ(Player::findAll("blenderMix").back()->alpha(), 1);
    EXPECT_EQ(sounds.timesPlayed(SOUND_GRIND_END.name), 1) << "the blade ran on through the quick moves";
    player.release();
    player.waitUntil([] { return Cook::controller().nowStep() == StepId::Wash; });
    EXPECT_EQ(sounds.timesPlayed(SOUND_GRIND_END.name), 2);
}

INSTANTIATE_TEST_SUITE_P(All, FurtherSteps, testing::ValuesIn(furtherSteps()), nameOf);

} // namespace
} // namespace game
