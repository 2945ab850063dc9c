#include "bench/Race.h"

#include <algorithm>
#include <chrono>

namespace bench {

namespace {

constexpr int TURNS = 60;
constexpr int FRAMES_A_TURN = 5;

double timed(const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

std::vector<double> race(const std::vector<Runner>& runners) {
    std::vector<std::vector<double>> times(runners.size());
    for (int turn = 0; turn < TURNS; ++turn) {
        for (std::size_t i = 0; i < runners.size(); ++i) {
            runners[i].getReady();
            runners[i].frame();
            for (int frame = 0; frame < FRAMES_A_TURN; ++frame)
                times[i].push_back(timed(runners[i].frame));
        }
    }

    std::vector<double> medians;
    for (auto& samples : times) {
        std::sort(samples.begin(), samples.end());
        medians.push_back(samples[samples.size() / 2]);
    }
    return medians;
}

} // namespace bench
