/*
 * Runs another program and keeps its exit status: status asks without blocking, wait blocks, and
 * both go through reap.
 */
#include "support/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace test {

Process::Process(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);
    if (posix_spawnp(&_id, words.front(), nullptr, nullptr, words.data(), environ) != 0)
        throw std::runtime_error{"cannot start " + command.front()};
}

Process::~Process() {
    if (!status()) {
        kill(_id, SIGTERM);
        // Waiting after the signal collects the child, so no zombie is left.
        wait();
    }
}

std::optional<int> Process::status() {
    reap(WNOHANG);
    return _status;
}

int Process::wait() {
    reap(0);
    return _status.value_or(-1);
}

void Process::reap(int options) {
    // Once collected, the id may pass to another process, so waitpid is not called again.
    if (int raw = 0; !_status && waitpid(_id, &raw, options) == _id)
        _status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

} // namespace test
