/*
 * Pins down the order in which timed calls and signal listeners run, and what happens when they
 * change their scope or signal while running. Calls and listeners append letters to a log, so its
 * text is the order of events.
 */
#include "engine/core/Scheduler.h"
#include "engine/core/Scope.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Scheduling : testing::Test {
    Scheduler scheduler;
    Scope scope;
    std::string log;

    auto note(char mark) {
        return [this, mark] { log += mark; };
    }

    void tick(int ticks) {
        for (int i = 0; i < ticks; ++i)
            scheduler.tick();
    }
};

TEST_F(Scheduling, CallsRunByDueTimeThenByScheduling) {
    scope.after(0.3s, note('c'));
    scope.after(0.01s, note('b'));
    scope.after(0.005s, note('a'));
    // Made at 0.1 s for 0.2 s later, this call falls due with 'c' on tick 18 and runs after it,
    // having been scheduled later. 'a' precedes 'b' in the first tick because it is due earlier.
    scope.after(0.1s, [this] { scope.after(0.2s, note('d')); });
    tick(17);
    EXPECT_EQ(log, "ab");
    tick(1);
    EXPECT_EQ(log, "abcd");
    EXPECT_TRUE(scope.idle());
}

TEST_F(Scheduling, ACallNeverRunsInTheTickThatMadeIt) {
    scope.on(scheduler.input, [this] { scope.after(0s, note('a')); });
    scope.every(0.001s, note('b'));
    tick(1);
    EXPECT_EQ(log, "b");
    tick(1);
    EXPECT_EQ(log, "bab");
}

TEST_F(Scheduling, ClearingAScopeFromItsOwnCallCancelsWhatIsDueWithIt) {
    scope.after(0.1s, [this] {
        // Clearing cancels 'a' and 'b' although they are due in the same tick, but the scope stays
        // usable, so 'c' runs later.
        scope.clear();
        scope.after(0s, note('c'));
    });
    scope.after(0.1s, note('a'));
    scope.every(0.1s, note('b'));
    tick(30);
    EXPECT_EQ(log, "c");
}

TEST_F(Scheduling, ListenersMayAddListenersAndDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    Scope first;
    first.on(*signal, [&] {
        first.clear();
        // Listeners added during an emission wait for the next one. There 'a' runs first, then the
        // signal is destroyed, so 'b' is never heard.
        scope.on(*signal, [&] { signal.reset(); });
        scope.on(*signal, note('b'));
    });
    scope.on(*signal, note('a'));
    signal->emit();
    signal->emit();
    EXPECT_EQ(log, "aa");
    EXPECT_TRUE(scope.idle());
}

TEST_F(Scheduling, AListenerThatLeftIsLetGoByTheNextEmissionNestedOrNot) {
    Signal<> signal;
    for (const bool nested : {false, true}) {
        const auto held = std::make_shared<int>();
        Scope leaving;
        Scope staying;
        leaving.on(signal, [held] {});
        bool reenter = nested;
        staying.on(signal, [&] {
            if (std::exchange(reenter, false)) {
                leaving.clear();
                signal.emit();
            }
            log += 'a';
        });
        if (!nested)
            leaving.clear();
        signal.emit();
        // A count of 1 means that the listener's copy is gone. The nested pass logs two letters,
        // one for each emission, the other pass one.
        EXPECT_EQ(held.use_count(), 1) << nested;
        staying.clear();
        signal.emit();
    }
    EXPECT_EQ(log, "aaa");
}

} // namespace
} // namespace engine
