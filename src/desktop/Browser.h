#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace desktop {

/// Opens links in whatever the desktop has for them. Most come from a server, so only web and store links are
/// passed on, and never through a shell.
class Browser {
public:
    [[nodiscard]] static bool accepts(std::string_view url);

    /// Tells whether the link was handed over.
    bool open(std::string url);

private:
    std::vector<pid_t> _openers;
};

} // namespace desktop
