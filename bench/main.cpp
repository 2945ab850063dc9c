#include "bench/Gaps.h"
#include "bench/Launches.h"
#include "bench/ReferenceScene.h"
#include "bench/Report.h"
#include "bench/Rest.h"
#include "bench/Screens.h"
#include "bench/Tours.h"
#include "desktop/Heap.h"
#include "engine/render/Renderer.h"
#include "support/Harness.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace bench;

/// The longest frame gap allowed on two cores: the three frames allowed on four, and one more. Held to two cores the
/// floor's own longest gap was 10.8 ms against 5.6 on four, as the rasteriser's thread, the decoding workers and the
/// game's take turns at two cores; a frame of the game may wait a turn longer, and no longer.
constexpr double PINNED_TO_TWO_LIMIT = 67;

struct Group {
    std::string name;
    void (*measure)(Report&);
    /// About how long it takes, for the estimate of the time left.
    int seconds;
};

/// In the order in which they are measured.
const std::vector<Group> GROUPS{
    {"memory", [](Report& report) { measureTours(measureLaunches(report), report); }, 60},
    {"minimised", measureMinimised, 10},
    {"rest", measureRest, 30},
    {"screens", measureScreens, 30},
    {"reference", measureReferenceScene, 10},
    {"gaps",
     [](Report& report) {
         measureFrameGaps(report);
         measurePinnedFrameGaps(report, 4, 50);
         measurePinnedFrameGaps(report, 2, PINNED_TO_TWO_LIMIT);
     },
     60},
};

/// Which group and figure the bench is at and about how long is left: on a terminal one line that is rewritten,
/// otherwise a line as each group begins.
class Progress {
public:
    explicit Progress(const std::vector<const Group*>& groups) : _groups(groups) {}

    void begin(std::size_t group) {
        _group = group;
        _groupStart = Clock::now();
        _figure.clear();
        if (!_terminal)
            std::printf("%s\n", line().c_str());
        show();
    }

    void figure(const std::string& key) {
        _figure = key;
        show();
    }

    void end() const {
        if (_terminal)
            std::printf("\r\033[K");
        std::fflush(stdout);
    }

private:
    using Clock = std::chrono::steady_clock;

    [[nodiscard]] std::string line() const {
        const auto secondsSince = [](Clock::time_point then) {
            return std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - then).count();
        };
        const long spent = secondsSince(_start);
        long expected = 0;
        long expectedBefore = 0;
        for (std::size_t group = 0; group < _groups.size(); ++group) {
            expected += _groups[group]->seconds;
            expectedBefore += group < _group ? _groups[group]->seconds : 0;
        }
        // The groups measured so far say how much quicker or slower this machine is than usual.
        const long spentBefore = spent - secondsSince(_groupStart);
        const double pace = expectedBefore > 0 ? static_cast<double>(spentBefore) / expectedBefore : 1;
        const long left = std::lround(pace * (expected - expectedBefore)) - (spent - spentBefore);
        std::string text =
            _groups[_group]->name + " (" + std::to_string(_group + 1) + " of " + std::to_string(_groups.size()) + ")";
        if (!_figure.empty())
            text += ", measured " + _figure;
        return text + ", " + std::to_string(spent / 60) + " min " + std::to_string(spent % 60) + " s so far, about " +
               std::to_string(std::max(0L, left) / 60 + 1) + " min left";
    }

    void show() const {
        if (_terminal) {
            std::printf("\r%s\033[K", line().c_str());
            std::fflush(stdout);
        }
    }

    std::vector<const Group*> _groups;
    std::size_t _group = 0;
    std::string _figure;
    Clock::time_point _start = Clock::now();
    Clock::time_point _groupStart = _start;
    bool _terminal = isatty(STDOUT_FILENO) != 0;
};

std::vector<std::string> groupNames() {
    std::vector<std::string> names;
    for (const Group& group : GROUPS)
        names.push_back(group.name);
    return names;
}

Report measure(const std::string& only) {
    test::Harness::window();
    std::puts(engine::Renderer::driverDescription().c_str());
    std::vector<const Group*> chosen;
    for (const Group& group : GROUPS)
        if (only.empty() || only == group.name)
            chosen.push_back(&group);
    Progress progress{chosen};
    Report report;
    report.onFigure([&progress](const std::string& key) { progress.figure(key); });
    for (std::size_t group = 0; group < chosen.size(); ++group) {
        progress.begin(group);
        chosen[group]->measure(report);
    }
    progress.end();
    report.onFigure(nullptr);
    return report;
}

/// The process's threads, the driver's among them.
double threadCount() {
    const std::filesystem::directory_iterator tasks{"/proc/self/task"};
    return static_cast<double>(std::distance(begin(tasks), end(tasks)));
}

/// Only the gaps, held to so many cores from the start.
Report measurePinned(int cores) {
    Report report;
    report.add("cores", pinTo(cores));
    test::Harness::window();
    measureFrameGaps(report);
    report.add("threads", threadCount());
    return report;
}

} // namespace

int main(int argc, char** argv) {
    desktop::tuneHeap();
    std::string json;
    std::string only;
    int pinned = 0;
    CLI::App app{"Measures the game's speed and memory, each figure beside its base."};
    try {
        app.add_option("--json", json, "Also write the figures here")->type_name("FILE");
        app.add_option("--only", only, "One group of figures")->check(CLI::IsMember(groupNames()));
        app.add_option(PINNED_OPTION, pinned)->group("")->check(CLI::PositiveNumber);
        app.parse(argc, argv);
        const Report report = pinned > 0 ? measurePinned(pinned) : measure(only);
        if (pinned == 0)
            report.print();
        if (!json.empty())
            report.writeJson(json);
        // Held to some cores, the bench only measures: the run that asked for the figures weighs them.
        if (const auto missed = report.missed(); pinned == 0 && !missed.empty()) {
            std::fprintf(stderr, "dorva-bench: %zu of the limits missed\n", missed.size());
            return 2;
        }
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dorva-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
