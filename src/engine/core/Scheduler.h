#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <optional>

namespace engine {

/// Game time. It moves only when `tick` is called, by one sixtieth of a second, so that a run can be replayed
/// exactly. One scheduler exists at a time, and every `Scope` schedules on it.
class Scheduler {
public:
    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    static Scheduler& current();

    /// Runs the phases below in their order, with the delayed calls that are due just after `motion`: a call
    /// that was timed for the end of a tween finds it ended.
    void tick();

    Signal<> input;     ///< Touches and keys are delivered.
    Signal<> arrivals;  ///< Services hand over what came from outside: replies, extension events, ended sounds.
    Signal<> motion;    ///< Tweens advance.
    Signal<> frame;     ///< The handlers of `Scope::eachFrame` run.
    Signal<> animation; ///< Clips, armatures and particles advance, after everything that may have started them.

    [[nodiscard]] std::int64_t ticks() const { return _ticks; }
    [[nodiscard]] Seconds now() const { return Seconds{static_cast<double>(_ticks) / TICKS_PER_SECOND}; }

    /// How many whole ticks it takes for a duration to pass.
    static int ticksFor(Seconds duration);

    /// How many of the coming ticks would do nothing that anybody sees: none while a tween or a frame handler runs or
    /// some work is kept awake; otherwise those before the tick of the next delayed call, and nothing at all when no
    /// call is waiting. A loop may sleep through them, as long as it runs them all when it wakes.
    [[nodiscard]] std::optional<std::int64_t> idleTicks() const;
    /// For work that cannot tell when it will next need a tick, such as a status that waits for the next arrivals, or
    /// a clip that plays while it is shown: while it is live, and `needed` says so if given, no tick is idle. Held by
    /// the work's scope. What advances in `animation` keeps the ticks coming only through this.
    [[nodiscard]] std::shared_ptr<Pending> stayAwake(std::function<bool()> needed = {});

private:
    friend class Scope;

    enum class Repeat { Once, Forever };
    struct Call;
    struct Waker;

    std::shared_ptr<Pending> schedule(Seconds delay, std::function<void()> action, Repeat repeat);
    void enqueue(std::shared_ptr<Call> call, std::int64_t due);
    void runDueCalls();

    std::int64_t _ticks = 0;
    std::vector<std::shared_ptr<Call>> _calls; ///< The next one to run is the last.
    std::vector<std::shared_ptr<Waker>> _awake;
};

} // namespace engine
