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

bool Browser::open(std::string url) {
    if (!accepts(url))
        return false;
    std::erase_if(_openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    _openers.push_back(opener);
    return true;
}

} // namespace desktop
