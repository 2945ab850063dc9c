/*
 * Sets ingredients on the stage, strokes or taps them with a simulated finger, and checks their
 * takes and what they report. The fixture's report() callback collects the codes in order, and
 * moveBy() turns a list of offsets into one press, a move for each offset and a release. The tests
 * look for the smallest stroke that counts, for input that comes too early, and for reports that
 * come once.
 */
#include "engine/skeleton/Armature.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/ani/BasketAni.h"
#include "game/cook/ani/ButterAni.h"
#include "game/cook/ani/CustomAni.h"
#include "game/cook/ani/EggAni.h"
#include "game/util/Layout.h"
#include "support/CookTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::Point;
using test::Cook;

constexpr Point SPOT{300, 450};

/// Sets ingredients over a scene that only waits, and notes what they report.
class Ingredients : public test::CookTest {
protected:
    template <typename T, typename... Args>
    T& place(Args&&... args) {
        // Called for its effect: the scene below must be running before the ingredient is added on
        // top.
        controller();
        return *addAt<T>(stage(), SPOT, std::forward<Args>(args)...);
    }

    CookObj& controller() {
        // exchange returns the old flag and sets it in one go, so the cooking starts at the first
        // call and later calls leave it alone.
        if (!std::exchange(_started, true))
            startCooking();
        return Cook::controller();
    }

    // Making a new callback also empties the list, so codes from an earlier run are gone. The
    // value is dropped; just the code is kept.
    CallBackFunc report() {
        codes.clear();
        return [this](int code, float /*value*/) { codes.push_back(code); };
    }

    /// Presses the ingredient and makes these moves, one a tick.
    void moveBy(const std::vector<Point>& moves, Point from = SPOT) {
        player.press(from);
        // The offsets add up, each counted from the point before it.
        for (const Point move : moves)
            player.moveTo(from += move);
        player.release();
    }

    static engine::Armature& rigOf(const engine::Sprite& ingredient) {
        // The rig has to be the ingredient's first child; the cast to a reference throws if
        // something else is there.
        return dynamic_cast<engine::Armature&>(*ingredient.children().front());
    }
    static float bar() { return Cook::controller().progressObj().fraction(); }

    std::vector<int> codes;

private:
    bool _started = false;
};

constexpr int BARE = CallBackFunc::UNIT;
constexpr int DONE = CallBackFunc::FINISHED;
constexpr int SECOND = CallBackFunc::PHASE_ENDED;

TEST_F(Ingredients, ButterIsCutOnlyOnceSettledAndOnlyByAMoveOfMoreThanTwoPointsDown) {
    auto& butter = place<ButterAni>();
    // The second run starts the same object again through init, which must bring it back whole and
    // visible.
    for (int run = 0; run < 2; ++run) {
        butter.init(report());
        player.wait(0.35s);
        moveBy({{0, 10}});
        player.waitUntil([&] { return player.sees("dirArrow"); });
        EXPECT_EQ(rigOf(butter).take(), "a1") << "moves before it has settled do nothing";
        // Moves are judged one by one: the three of 2 points do not add up to 6, the fourth goes
        // up, and 1.9 is too short. The 2.1 below is enough.
        moveBy({{0, 2}, {0, 2}, {0, 2}, {5, -9}, {0, 1.9F}});
        EXPECT_EQ(rigOf(butter).take(), "a1");

        moveBy({{0, 2.1F}});
        EXPECT_FALSE(player.sees("dirArrow"));
        player.waitUntil([&] { return !codes.empty() && codes.back() == DONE; });
        EXPECT_EQ(codes, (std::vector{BARE, DONE})) << "the slice appears before the cut ends";
        EXPECT_EQ(sounds.timesPlayed("hook_in"), run + 1);
        player.wait(0.55s);
        EXPECT_FALSE(butter.visible());
    }
}

TEST_F(Ingredients, AnEggTakesTwoKnocksDownToTheLeftAndASwipeToTheRight) {
    auto& egg = place<EggAni>(controller());
    egg.init(report(), 1);
    player.wait(0.35s);
    // A knock needs more than 5 points both to the left and down. The first two moves fall one
    // short on one side, the third goes right and the fourth goes up.
    moveBy({{-5, 6}, {-6, 5}, {20, 20}, {-20, -20}});
    EXPECT_EQ(bar(), 0) << "none of these is a knock";

    moveBy({{-6, 6}, {-6, 6}, {-6, 6}});
    player.wait(0.1s);
    // The bar has three units, two for the knocks and one for the break, so a single knock gives a
    // third.
    EXPECT_FLOAT_EQ(bar(), 1.0F / 3) << "only the first move counts while the egg knocks";
    moveBy({{-6, 6}});
    player.wait(0.35s);
    EXPECT_FLOAT_EQ(bar(), 1.0F / 3) << "the egg hears nothing until it is back";

    moveBy({{-6, 6}});
    player.wait(0.7s);
    EXPECT_FLOAT_EQ(bar(), 2.0F / 3);
    EXPECT_EQ(sounds.timesPlayed("egg_touch"), 2);
    const Point held = egg.position() + Point{-260, 25};
    // Down to the left would have been a knock before, but after two of them the egg is waiting
    // for the break and ignores it.
    moveBy({{-20, 20}, {0, 30}}, held);
    EXPECT_FLOAT_EQ(bar(), 2.0F / 3) << "the break wants a stroke to the right";
    EXPECT_TRUE(codes.empty());

    // Six points to the right are enough, and the last third fills the bar.
    moveBy({{6, 0}}, held);
    EXPECT_EQ(bar(), 1);
    player.waitUntil([&] { return !egg.visible(); });
    EXPECT_EQ(codes, std::vector{BARE}) << "it falls once";
    EXPECT_EQ(sounds.timesPlayed("egg_break"), 1);
    EXPECT_EQ(sounds.timesPlayed("mat_success"), 1);
}

TEST_F(Ingredients, AFingerKeptOnTheEggKnocksAgainOnceItIsBack) {
    auto& egg = place<EggAni>(controller());
    egg.init(report(), 0);
    player.wait(0.35s);
    Point finger = SPOT;
    player.press(finger);
    player.moveTo(finger += Point{-6, 6});
    player.wait(0.6s);
    // The finger has not been lifted since the first knock; this next move of the same press
    // counts once the egg has come back.
    player.moveTo(finger += Point{-6, 6});
    player.wait(0.15s);
    EXPECT_FLOAT_EQ(bar(), 2.0F / 3) << "the stroke goes on into the second knock";
    player.release();
}

TEST_F(Ingredients, ABasketIsBoundByATapOnceItIsFullAndThenRests) {
    auto& basket = place<BasketAni>(controller());
    basket.init(report(), 3);
    std::vector<std::string> ended;
    // Declared after the list its handler writes to, so the subscription ends before the list is
    // destroyed.
    engine::Scope watching;
    watching.on(rigOf(basket).completed, [&](std::string_view take) { ended.emplace_back(take); });
    player.wait(0.2s);
    player.tap(SPOT);
    basket.ani();
    player.wait(0.2s);
    player.tap(SPOT);
    EXPECT_EQ(rigOf(basket).take(), "a2") << "taps before it is full do nothing";
    player.waitUntil([&] { return rigOf(basket).child("color2").take() == "t3"; });
    EXPECT_EQ(rigOf(basket).child("color1").take(), "t3");

    player.waitUntil([&] { return !ended.empty() && ended.back() == "a2"; });
    // The tap comes 0.4 s after the filling has ended, before the hint is due at half a second.
    // Another 0.6 s later the hint must still not have appeared.
    player.wait(0.4s);
    player.tap(SPOT);
    EXPECT_EQ(rigOf(basket).take(), "a3");
    player.wait(0.6s);
    EXPECT_FALSE(player.sees("touchGuide")) << "a tap within half a second cancels the hint";
    player.waitUntil([&] { return !codes.empty(); });
    EXPECT_EQ(codes, std::vector{BARE});
    EXPECT_EQ(sounds.timesPlayed("vinyl"), 1);
    // Once the binding is reported a further tap adds no code, and the basket stays on show until
    // destroy().
    player.tap(SPOT);
    player.wait(1s);
    EXPECT_EQ(codes.size(), 1U);
    EXPECT_TRUE(basket.visible());
    basket.destroy();
    EXPECT_FALSE(basket.visible());
}

TEST_F(Ingredients, NamedRigsReportByTheirNameAndNothingWithoutATarget) {
    struct Case {
        std::string_view name;
        bool withTarget;
        std::vector<int> reports; ///< Through the takes a1 and a2.
    };
    const std::vector<Case> cases{
        {"tteok", true, {SECOND, DONE, SECOND}},
        {"lotto", true, {SECOND}},
        {"cream", true, {DONE}},
        {"tteok", false, {}},
        {"lotto", false, {}},
    };
    for (const auto& [name, withTarget, reports] : cases) {
        SCOPED_TRACE(name);
        auto& rig = place<CustomAni>(name);
        // An empty CallBackFunc stands for no target; the rig then plays on and reports nothing.
        rig.init(2, withTarget ? report() : CallBackFunc{});
        // Without a target report() is not called, so the codes of the case before are cleared
        // here.
        codes.clear();
        player.wait(0.3s);
        // Stopped 0.3 s into its take, the rig must not reach a reporting point in the two seconds
        // that follow. play() then takes it up again.
        rig.stop();
        player.wait(2s);
        EXPECT_TRUE(codes.empty()) << "a stopped take stands still";
        rig.play();
        player.wait(1.8s);
        rig.ani(2);
        player.wait(1.5s);
        EXPECT_EQ(codes, reports);
        // The next case is placed on the same spot, so this rig is removed first.
        rig.destroy();
    }
}

} // namespace
} // namespace game
