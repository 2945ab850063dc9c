/*
 * Times work on a steady clock, and compares runners by letting them take turns and giving the
 * median of each.
 */
#include "bench/Race.h"

#include <algorithm>
#include <chrono>

namespace bench {

namespace {

constexpr int TURNS = 60;
constexpr int FRAMES_A_TURN = 5;

} // namespace

double timed(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    // With an even count this is the upper of the middle two: of 300 samples, index 150. An empty
    // list makes at() throw.
    return samples.at(samples.size() / 2);
}

std::vector<double> race(const std::vector<Runner>& runners) {
    std::vector<std::vector<double>> times(runners.size());
    for (int turn = 0; turn < TURNS; ++turn) {
        for (std::size_t i = 0; i < runners.size(); ++i) {
            runners[i].getReady();
            // One frame goes untimed, so that the change over from the other runner stays out of
            // the samples.
            runners[i].frame();
            for (int frame = 0; frame < FRAMES_A_TURN; ++frame)
                times[i].push_back(timed(runners[i].frame));
        }
    }

    std::vector<double> medians(times.size());
    std::transform(times.begin(), times.end(), medians.begin(), median);
    return medians;
}

} // namespace bench
