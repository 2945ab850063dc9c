/*
 * Starts one opener process per accepted link and learns from its exit status whether that worked.
 * `open` records the process in `_openers` and sets `reap` to run each frame; `reap` collects
 * ended processes and stops the watch once none are left.
 */
#include "desktop/Browser.h"

#include <algorithm>
#include <array>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop {

bool Browser::accepts(std::string_view url) {
    const bool printable = std::none_of(url.begin(), url.end(), [](unsigned char byte) { return byte < ' '; });
    return printable && (url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://"));
}

bool Browser::open(std::string url, std::function<void()> onFailure) {
    if (!accepts(url))
        return false;
    const std::array<char*, 3> arguments{_program.data(), url.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, _program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    _openers.push_back({opener, std::move(onFailure)});
    if (_watching.idle())
        _watching.eachFrame([this] { reap(); });
    return true;
}

void Browser::reap() {
    // Callbacks wait here until the list and the watch are settled, since one may call `open`
    // again and add to `_openers`.
    std::vector<std::function<void()>> failed;
    std::erase_if(_openers, [&failed](Opener& opener) {
        int status = 0;
        const pid_t ended = waitpid(opener.id, &status, WNOHANG);
        // Zero means the process is still running, so it stays listed.
        if (ended == 0)
            return false;
        if (ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            failed.push_back(std::move(opener.onFailure));
        return true;
    });
    if (_openers.empty())
        _watching.clear();
    for (const auto& tell : failed)
        if (tell)
            tell();
}

} // namespace desktop
