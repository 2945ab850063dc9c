#pragma once

#include <functional>

namespace game {

/// How a tool or a material reports to the act that started it. The act hands one over with both members set.
struct CallBackFunc {
    /// One more unit is poured or shaken; the fraction rises to 1.
    std::function<void(float fraction)> onUnit;
    /// Once, after the last unit.
    std::function<void()> onFinished;
};

} // namespace game
