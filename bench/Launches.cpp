#include "bench/Launches.h"

#include "bench/Race.h"
#include "bench/Report.h"
#include "support/VirtualScreen.h"

#include <array>
#include <chrono>
#include <fstream>
#include <stdexcept>

namespace bench {

namespace {

constexpr int LAUNCHES = 15;
/// The splash's own time and its fade, which the title's first frame cannot come before.
constexpr double SPLASH_MILLISECONDS = 700;

/// Runs programs in a real window, with programs/Probe.cpp inside them.
class Launcher {
public:
    struct FirstFrame {
        double milliseconds;
        double megabytes;
    };

    /// The data folder is that of a player who has been here before, from the second launch on.
    [[nodiscard]] std::vector<std::string> game() const { return {DORVA_GAME, "--data-dir", _dir.path() + "/data"}; }

    [[nodiscard]] std::array<double, 2> ask(const std::string& question, std::vector<std::string> command) const {
        const std::string file = _dir.write("answer", "");
        const std::string program = command.front();
        command.insert(command.begin(), {"LD_PRELOAD=" DORVA_PROBE, "SDL_AUDIODRIVER=dummy", question + '=' + file});
        test::Process{_screen.commandOn(std::move(command))}.wait();
        std::array<double, 2> answer{};
        if (!(std::ifstream{file} >> answer[0] >> answer[1]))
            throw std::runtime_error(program + " showed no frame");
        return answer;
    }

    /// To the program's first frame, or with `PROBE_TITLE` to the game's first after the splash.
    [[nodiscard]] FirstFrame launch(std::vector<std::string> command,
                                    const std::string& question = "PROBE_FIRST_FRAME") const {
        const std::chrono::duration<double, std::milli> start = std::chrono::steady_clock::now().time_since_epoch();
        const auto [shownAt, megabytes] = ask(question, std::move(command));
        return {shownAt - start.count(), megabytes};
    }

private:
    test::VirtualScreen _screen;
    test::TempDir _dir;
};

} // namespace

double measureLaunches(Report& report) {
    const Launcher launcher;
    std::vector<double> emptyTimes;
    std::vector<double> emptySizes;
    std::vector<double> gameTimes;
    std::vector<double> titleTimes;
    for (int turn = 0; turn < LAUNCHES; ++turn) {
        const auto empty = launcher.launch({DORVA_EMPTY});
        emptyTimes.push_back(empty.milliseconds);
        emptySizes.push_back(empty.megabytes);
        gameTimes.push_back(launcher.launch(launcher.game()).milliseconds);
        titleTimes.push_back(launcher.launch(launcher.game(), "PROBE_TITLE").milliseconds);
    }
    report.add("first_frame_ms", median(gameTimes));
    report.add("empty_first_frame_ms", median(emptyTimes));
    report.add("first_frame_vs_empty", median(gameTimes) / median(emptyTimes), 1.15);
    report.add("title_first_frame_ms", median(titleTimes));
    report.add("title_first_frame_vs_floor", median(titleTimes) / (median(emptyTimes) + SPLASH_MILLISECONDS), 1.15);
    return median(emptySizes);
}

void measureMinimised(Report& report) {
    const Launcher launcher;
    const auto [playing, minimised] = launcher.ask("PROBE_MINIMISED", launcher.game());
    report.add("title_processor_percent", playing);
    report.add("minimised_processor_percent", minimised);
}

} // namespace bench
