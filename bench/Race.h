#pragma once

#include <functional>
#include <vector>

namespace bench {

struct Runner {
    std::function<void()> frame;
    std::function<void()> getReady = [] {}; ///< Before each of its turns, and not timed.
};

/// In milliseconds.
double timed(const std::function<void()>& work);
double median(std::vector<double> samples);

/// The median milliseconds of each runner's frame. They take short turns, so that whatever else the machine is doing
/// weighs on all of them alike.
std::vector<double> race(const std::vector<Runner>& runners);

} // namespace bench
