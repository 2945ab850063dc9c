#include "bench/Launches.h"

#include "bench/Race.h"
#include "bench/Report.h"
#include "support/TempDir.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

constexpr int LAUNCHES = 15;

/// What programs/Probe.cpp says of one run.
using Answer = std::array<double, 2>;

std::vector<char*> nullTerminated(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

Answer probe(std::vector<std::string> command, std::vector<std::string> settings = {}) {
    settings.insert(settings.end(), {"LD_PRELOAD=" DORVA_PROBE, "SDL_AUDIODRIVER=dummy"});
    for (char** inherited = environ; *inherited; ++inherited)
        if (const std::string_view setting = *inherited; !setting.starts_with("SDL_") && !setting.starts_with("LD_PRE"))
            settings.emplace_back(setting);

    std::array<int, 2> pipeEnds{};
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    pid_t child = 0;
    const bool started = posix_spawn(&child, command.front().c_str(), &actions, nullptr, nullTerminated(command).data(),
                                     nullTerminated(settings).data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);

    std::array<char, 128> line{};
    const bool heard = started && waitpid(child, nullptr, 0) == child && read(pipeEnds[0], line.data(), 127) > 0;
    close(pipeEnds[0]);
    Answer answer{};
    if (!heard || !(std::istringstream{line.data()} >> answer[0] >> answer[1]))
        throw std::runtime_error(command.front() + " showed no frame");
    return answer;
}

struct FirstFrame {
    double milliseconds;
    double megabytes;
};

FirstFrame launch(std::vector<std::string> command) {
    const std::chrono::duration<double, std::milli> start = std::chrono::steady_clock::now().time_since_epoch();
    const auto [shownAt, megabytes] = probe(std::move(command));
    return {shownAt - start.count(), megabytes};
}

} // namespace

double measureLaunches(Report& report) {
    const test::TempDir dataDir;
    std::vector<double> emptyTimes;
    std::vector<double> emptySizes;
    std::vector<double> gameTimes;
    for (int turn = 0; turn < LAUNCHES; ++turn) {
        const FirstFrame empty = launch({DORVA_EMPTY});
        emptyTimes.push_back(empty.milliseconds);
        emptySizes.push_back(empty.megabytes);
        gameTimes.push_back(launch({DORVA_GAME, "--data-dir", dataDir.path()}).milliseconds);
    }
    report.add("first_frame_ms", median(gameTimes));
    report.add("empty_first_frame_ms", median(emptyTimes));
    report.add("first_frame_vs_empty", median(gameTimes) / median(emptyTimes), 1.5);
    return median(emptySizes);
}

void measureMinimised(Report& report) {
    const test::TempDir dataDir;
    const auto [playing, minimised] = probe({DORVA_GAME, "--data-dir", dataDir.path()}, {"PROBE_MINIMISED=1"});
    report.add("title_processor_percent", playing);
    report.add("minimised_processor_percent", minimised, 1);
}

} // namespace bench
