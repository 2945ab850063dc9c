#pragma once

#include "support/CookTest.h"
#include "support/Looks.h"

namespace test {

/// The fixture of the steps that no recipe holds. Each test begins at the first of two runs of its step.
class FurtherStepTest : public CookTest {
protected:
    explicit FurtherStepTest(game::StepId step) : _step(step) {}

    void SetUp() override {
        startCooking();
        // What listens for touches once the cooking is left, with the step built, is what every walk out must leave.
        startFurther(_step, 1);
        ASSERT_EQ(cook.waitForStep(), _step);
        cook.leave();
        _listening = listeningForTouches(Cook::controller());
        sendAwayWhatGreetsAnArrival();
        cook.enter();
        startFurther(_step);
        ASSERT_EQ(cook.waitForStep(), _step);
    }

    /// Waits until the act takes touches, and a moment more for what it brings in to settle.
    void reach(std::string_view act) {
        cook.waitForAct(act);
        player.wait(0.35s);
    }

    /// Walks out by the back button so many ticks into the act, fails on every sound that starts in the hub in the
    /// two seconds after, looks at what was left behind, and comes back to one more run of the step.
    void walkOutAndReturn(std::string_view act, int ticksIn, const std::function<void()>& leftBehind) {
        walkOutDuring(cook, act, ticksIn);
        const std::size_t played = sounds.played().size();
        player.wait(2s);
        for (std::size_t i = played; i < sounds.played().size(); ++i)
            ADD_FAILURE() << sounds.played()[i].name << " played in the hub after walking out of " << act;
        for (const std::string& running : leftRunning(Cook::controller()))
            ADD_FAILURE() << running << " is left after walking out of " << act;
        EXPECT_EQ(listeningForTouches(Cook::controller()), _listening) << "after walking out of " << act;
        leftBehind();
        sendAwayWhatGreetsAnArrival();
        cook.enter();
        startFurther(_step, 1);
        cook.waitForStep();
    }

private:
    game::StepId _step;
    std::vector<std::string> _listening;
};

} // namespace test
