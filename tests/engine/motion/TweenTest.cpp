/*
 * Checks the values, timing and lifetime of tweens by ticking the scheduler for a given time and
 * reading the quad. A scope owns the tweens, a shared counter shows which of them completed, and
 * calls scheduled on the same scope show the order within a tick.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Scheduler.h"
#include "engine/display/Quad.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Tweens : testing::Test {
    Scheduler scheduler;
    Scope scope;
    Quad quad{{10, 10}};
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };

    void wait(Seconds time) {
        for (int i = Scheduler::ticksFor(time); i > 0; --i)
            scheduler.tick();
    }
};

TEST_F(Tweens, EaseOutByDefaultAndEndExactlyBeforeACallOfTheSameLength) {
    float seen = 0;
    scope.after(1s, [&] { seen = quad.x(); });
    tweenTo(scope, quad, 1s, {.x = 100, .scale = 2, .onComplete = count});
    wait(0.5s);
    // The default ease gives 1 - 0.5 * 0.5 = 0.75 at half time, so x is 75 and the scale 1.75.
    EXPECT_FLOAT_EQ(quad.x(), 75);
    EXPECT_FLOAT_EQ(quad.scaleY(), 1.75);
    wait(1s);
    EXPECT_EQ(seen, 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, FromShowsItsStartDuringTheDelay) {
    quad.setX(40);
    tweenFrom(scope, quad, 0.3s, {.x = 340, .delay = 0.5s});
    wait(0.5s);
    // The given 340 is the start and is shown during the delay; the 40 the quad had before becomes
    // the end.
    EXPECT_EQ(quad.x(), 340);
    wait(0.3s);
    EXPECT_EQ(quad.x(), 40);
}

TEST_F(Tweens, ALaterTweenTakesOverOnlyItsPropertiesAndOnlyWhenItStarts) {
    tweenTo(scope, quad, 2s, {.x = 200, .y = 200, .ease = Ease::Linear});
    tweenTo(scope, quad, 2s, {.alpha = 0, .onComplete = count});
    // After its delay this takes x and alpha, while the first tween carries y on to 200. The
    // second loses its one property and so never completes.
    tweenTo(scope, quad, 0.1s, {.x = -5, .alpha = 1, .delay = 1s});
    wait(1s);
    EXPECT_FLOAT_EQ(quad.x(), 100);
    wait(1s);
    EXPECT_EQ(quad.position(), (Point{-5, 200}));
    EXPECT_EQ(quad.alpha(), 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, DieWithTheirScopeOrTargetAndMayDestroyTheTarget) {
    auto doomed = std::make_unique<Quad>(Size{1, 1});
    // Destroying the target here must also drop the next tween, which is due in the same tick,
    // without its completion.
    tweenTo(scope, *doomed, 0.1s, {.x = 1, .onComplete = [&] { doomed.reset(); }});
    tweenTo(scope, *doomed, 0.1s, {.y = 1, .onComplete = count});
    tweenTo(scope, quad, 1s, {.x = 60, .ease = Ease::Linear, .onComplete = count});
    tweenValue(scope, 1s, {.onComplete = count}, [this](double value) {
        // The eased value reaches 0.75 at 0.5 s, when the linear tween of x stands at 30; clearing
        // the scope freezes it there.
        if (value > 0.74)
            scope.clear();
    });
    wait(2s);
    EXPECT_FALSE(doomed);
    EXPECT_FLOAT_EQ(quad.x(), 30);
    EXPECT_EQ(completions, 0);
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // Walks the enumerators from 0 up to BounceOut, so an ease declared after that one would not
    // be covered.
    for (int kind = 0; kind <= static_cast<int>(Ease::BounceOut); ++kind) {
        const auto ease = static_cast<Ease>(kind);
        for (float step = 0; step < 1000; ++step)
            ASSERT_NEAR(eased(ease, step / 1000), eased(ease, (step + 1) / 1000), 0.05) << kind << " at " << step;
    }
    EXPECT_NEAR(eased(Ease::BackOut, 0.58F), 1.1, 0.001);
    EXPECT_NEAR(eased(Ease::BounceOut, 1.5F / 2.75F), 0.75, 0.001);
}

} // namespace
} // namespace engine
