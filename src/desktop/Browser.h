#pragma once

#include "engine/core/Scope.h"

#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace desktop {

/// Opens links in whatever the desktop has for them. Most come from a server, so only web and store links are
/// passed on, and never through a shell. Each opener is reaped on the tick after it ends.
class Browser {
public:
    explicit Browser(std::string opener = "xdg-open") : _program(std::move(opener)) {}

    [[nodiscard]] static bool accepts(std::string_view url);

    /// Tells whether the link was handed over. When the opener ends without having shown it, such as on a desktop
    /// with no web browser, `onFailure` runs on a later tick.
    bool open(std::string url, std::function<void()> onFailure);

private:
    struct Opener {
        pid_t id;
        std::function<void()> onFailure;
    };

    void reap();

    std::string _program;
    std::vector<Opener> _openers;
    engine::Scope _watching;
};

} // namespace desktop
