#pragma once

#include <future>
#include <string>

namespace desktop {

/// The baked assets, held against the baker's list of them, so that a broken installation is refused at the start and
/// not in the middle of a dish. Sizes are compared at once; contents are read on another thread, behind the splash.
class AssetFolder {
public:
    /// The folder beside the running program, wherever a link to that may lie.
    static std::string standardPath();

    /// Throws `std::runtime_error` naming the first file that is missing or of the wrong size.
    explicit AssetFolder(std::string path);

    [[nodiscard]] const std::string& path() const { return _path; }

    /// The first call starts the reading. Returns whether it is over, and throws in the same way if it found a damaged
    /// file. It never waits.
    bool poll();

private:
    std::string _path;
    std::shared_future<void> _reading;
};

} // namespace desktop
