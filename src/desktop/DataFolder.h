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

    /// The folder, or one in it, cannot be made or written. Says why in the system's words.
    struct Unwritable : std::runtime_error {
        Unwritable(const std::string& path, int error);
        std::string folder;
        int error; ///< As `errno`.
    };

    /// Makes the folder and those of the phone's storage inside it. What lies in their place and is no folder is kept
    /// under another name, as a damaged file is, and so is anything but a folder where the built-in server keeps its
    /// records. Throws `Unwritable` when the folder cannot be written, `InUse` when it is in use, and
    /// `std::runtime_error` with one clear line when there is none to make.
    explicit DataFolder(const std::string& path);

    /// The game's folder among the user's XDG data; empty when there is no home either.
    static std::string standardPath();

    /// Absolute.
    [[nodiscard]] const std::string& path() const { return _path; }
    /// What stood where the application's storage should be was kept under another name, so no save is left.
    [[nodiscard]] bool saveKeptAside() const { return _saveKeptAside; }

private:
    std::string _path;
    bool _saveKeptAside = false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _lock{nullptr, std::fclose};
};

} // namespace desktop
