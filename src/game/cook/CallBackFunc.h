#pragma once

#include <concepts>
#include <functional>

namespace game {

/// How a tool, a material, a vessel or an animation reports to the step that started it: one target that hears a
/// code and a value. A unit of work done is (UNIT, its fraction), the end is (FINISHED), the end of a second phase is
/// (PHASE_ENDED), and a bare call is a tick. A step's acts tell the codes apart; the reporter never knows the act.
class CallBackFunc {
public:
    enum Code : int {
        UNIT = 0,        ///< The value is how much is done, rising to 1. Also a tick, with no value.
        FINISHED = 1,    ///< Once, after the last unit.
        PHASE_ENDED = 2, ///< Where the work has a second phase, once at its end.
    };
    using Target = std::function<void(int code, float value)>;

    CallBackFunc() = default;
    /// Any function of a code and a value is one, without a cast.
    template <std::invocable<int, float> F>
    CallBackFunc(F target) : _target(std::move(target)) {}

    /// Nothing hears a report of a callback that was never given a target.
    void operator()(int code = UNIT, float value = 0) const {
        if (_target)
            _target(code, value);
    }
    void unit(float fraction) const { (*this)(UNIT, fraction); }
    void finished() const { (*this)(FINISHED); }
    void phaseEnded() const { (*this)(PHASE_ENDED); }

    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(_target); }

private:
    Target _target;
};

} // namespace game
