#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace engine {

/// The owner of pending work. Listeners, delayed calls, tweens and requests are all started through a scope,
/// and clearing or destroying it cancels them. Work that must stop apart from the rest gets a scope of its own.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    Scope(Scope&&) noexcept = default;
    Scope& operator=(Scope&& other) noexcept;
    ~Scope();

    template <typename... Args>
    void on(const Signal<Args...>& signal, typename Signal<Args...>::Listener listener) {
        adopt(signal.connect(std::move(listener)));
    }

    /// Runs the call on the first tick at or after the delay, and never in the tick that asks for it.
    void after(Seconds delay, std::function<void()> call);
    /// Runs the call again and again, the first time one interval from now, and at most once a tick.
    void every(Seconds interval, std::function<void()> call);
    /// Runs the handler at the end of every tick.
    void eachFrame(std::function<void()> handler);

    /// Takes on work that a service has started.
    void adopt(std::shared_ptr<Pending> work);

    /// Cancels everything. Safe from inside one of the scope's own callbacks; the scope stays usable.
    void clear();
    /// True when nothing is pending.
    [[nodiscard]] bool idle() const;

private:
    std::vector<std::shared_ptr<Pending>> _work;
};

} // namespace engine
