#pragma once

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace desktop {

/// The folder that stands for the phone's storage, held by one copy of the game at a time. The hold ends with the
/// process, however that ends.
class DataFolder {
public:
    /// Another copy of the game holds the folder.
    struct InUse : std::runtime_error {
        explicit InUse(const std::string& path)
            : std::runtime_error("the game is already running on the data folder " + path), folder(path) {}
        std::string folder;
    };

    /// Makes the folder. Throws `std::runtime_error` with one clear line when it cannot be written, and `InUse` when
    /// it is in use.
    explicit DataFolder(const std::string& path);

    /// The game's folder among the user's XDG data; empty when there is no home either.
    static std::string standardPath();

    /// Absolute.
    [[nodiscard]] const std::string& path() const { return _path; }

private:
    std::string _path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _lock{nullptr, std::fclose};
};

} // namespace desktop
