/*
 * Counts game time in ticks and runs delayed calls from a queue sorted by due time, latest first,
 * so that the next one is taken off the back. `schedule` adds a call through `enqueue`, `tick`
 * runs those that are due, and a repeating call returns through `enqueue`. A cancelled call stays
 * queued until `runDueCalls` reaches it or a later `schedule` sweeps it out, so whoever reads the
 * queue must test `live`.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Due times are whole thousandths of a tick: in floating point, 0.3 s is not exactly 18 ticks.
constexpr std::int64_t GRAINS_PER_TICK = 1000;

std::int64_t grains(Seconds duration) {
    return std::llround(duration.count() * TICKS_PER_SECOND * GRAINS_PER_TICK);
}

Scheduler* running = nullptr;

} // namespace

struct Scheduler::Call : Pending {
    std::function<void()> action;
    std::int64_t delay = 0;
    std::int64_t due = 0;
    Repeat repeat = Repeat::Once;
};

struct Scheduler::Waker : Pending {
    std::function<bool()> needed;
};

Scheduler::Scheduler() {
    if (running)
        throw std::logic_error("a scheduler is already running");
    running = this;
}

Scheduler::~Scheduler() {
    // Scopes may still share this work; finishing it lets them see it as over without running
    // `onCancel`.
    for (const auto& call : _calls)
        call->finish();
    for (const auto& waker : _awake)
        waker->finish();
    running = nullptr;
}

Scheduler& Scheduler::current() {
    if (!running)
        throw std::logic_error("no scheduler is running");
    return *running;
}

void Scheduler::tick() {
    ++_ticks;
    input.emit();
    arrivals.emit();
    motion.emit();
    runDueCalls();
    frame.emit();
    animation.emit();
}

int Scheduler::ticksFor(Seconds duration) {
    // Rounds up: 0.3 s is 18000 grains and 18 ticks, 0.301 s is 18060 grains and 19 ticks.
    return static_cast<int>(std::max<std::int64_t>(0, (grains(duration) + GRAINS_PER_TICK - 1) / GRAINS_PER_TICK));
}

std::optional<std::int64_t> Scheduler::idleTicks() const {
    const auto live = [](const auto& work) { return work->live(); };
    const auto awake = [](const auto& waker) { return waker->live() && (!waker->needed || waker->needed()); };
    if (motion.heard() || frame.heard() || std::ranges::any_of(_awake, awake))
        return 0;
    const auto next = std::find_if(_calls.rbegin(), _calls.rend(), live);
    if (next == _calls.rend())
        return std::nullopt;
    // A call runs on the first tick whose time has reached its due time.
    const std::int64_t dueTick = ((*next)->due + GRAINS_PER_TICK - 1) / GRAINS_PER_TICK;
    // At tick 10, a call due at 28000 grains runs in tick 28, which leaves ticks 11 to 27 idle: 28
    // - 10 - 1 = 17.
    return std::max<std::int64_t>(0, dueTick - _ticks - 1);
}

std::shared_ptr<Pending> Scheduler::stayAwake(std::function<bool()> needed) {
    std::erase_if(_awake, [](const auto& waker) { return !waker->live(); });
    auto waker = std::make_shared<Waker>();
    waker->needed = std::move(needed);
    return _awake.emplace_back(std::move(waker));
}

std::shared_ptr<Pending> Scheduler::schedule(Seconds delay, std::function<void()> action, Repeat repeat) {
    auto call = std::make_shared<Call>();
    call->action = std::move(action);
    call->delay = grains(delay);
    call->repeat = repeat;
    std::erase_if(_calls, [](const auto& queued) { return !queued->live(); });
    enqueue(call, _ticks * GRAINS_PER_TICK + call->delay);
    return call;
}

void Scheduler::enqueue(std::shared_ptr<Call> call, std::int64_t due) {
    // At least one grain past the present, so a zero delay waits for the next tick and a zero
    // interval cannot keep `runDueCalls` looping.
    call->due = std::max(due, _ticks * GRAINS_PER_TICK + 1);
    // A call goes in front of those due at the same time, so they run in the order they were
    // queued.
    const auto place = std::partition_point(_calls.begin(), _calls.end(),
                                            [&call](const auto& queued) { return queued->due > call->due; });
    _calls.insert(place, std::move(call));
}

void Scheduler::runDueCalls() {
    while (!_calls.empty() && _calls.back()->due <= _ticks * GRAINS_PER_TICK) {
        const auto call = std::move(_calls.back());
        _calls.pop_back();
        if (!call->live())
            continue;
        // Settled before the action runs, so that the action can cancel its own repetition.
        // Counting from the due time keeps fractions: an interval of 1500 grains started at tick 0
        // runs in ticks 2, 3 and 5.
        if (call->repeat == Repeat::Forever)
            enqueue(call, call->due + call->delay);
        else
            call->finish();
        call->action();
    }
}

} // namespace engine
