#include "desktop/DataFolder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace desktop {

namespace fs = std::filesystem;

namespace {

/// What lies where one of the game's folders should be but is none, such as a plain file or a link to one, is kept
/// under the first free name beside it, as damage is. True when something was.
bool keepAsideWhatIsNoFolder(const fs::path& folder) {
    std::error_code unknown;
    if (!fs::exists(fs::symlink_status(folder, unknown)) || fs::is_directory(fs::status(folder, unknown)))
        return false;
    auto kept = folder.string() + ".damaged";
    for (int copy = 2; fs::exists(fs::symlink_status(kept, unknown)); ++copy)
        kept = folder.string() + ".damaged" + std::to_string(copy);
    std::error_code error;
    fs::rename(folder, kept, error);
    if (error)
        throw DataFolder::Unwritable(folder, error.value());
    std::fprintf(stderr, "%s is no folder, and is kept as %s\n", folder.c_str(), kept.c_str());
    return true;
}

void makeWritable(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw DataFolder::Unwritable(folder, error.value());
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw DataFolder::Unwritable(folder, errno);
}

} // namespace

DataFolder::Unwritable::Unwritable(const std::string& path, int error)
    : std::runtime_error("cannot write to the data folder " + path + ": " + std::strerror(error)), folder(path),
      error(error) {}

DataFolder::DataFolder(const std::string& path) {
    if (path.empty())
        throw std::runtime_error("there is no data folder; name one with --data-dir");
    const fs::path folder = fs::absolute(path);
    _path = folder;
    makeWritable(folder);

    // "e": a browser that the game opens must not inherit the hold.
    _lock.reset(std::fopen((folder / "lock").c_str(), "ae"));
    if (!_lock)
        throw Unwritable(folder, errno);
    if (flock(fileno(_lock.get()), LOCK_EX | LOCK_NB) != 0)
        throw InUse(_path);

    // Only the copy of the game that holds the folder may move what is in it.
    _saveKeptAside = keepAsideWhatIsNoFolder(folder / "storage");
    keepAsideWhatIsNoFolder(folder / "sdcard");
    // The built-in server makes its folder again, and starts its records afresh.
    keepAsideWhatIsNoFolder(folder / "server");
    for (const fs::path& each : {folder / "storage", folder / "sdcard"})
        makeWritable(each);
}

std::string DataFolder::standardPath() {
    const std::string name = "/dorvas-kitchen";
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return data + name;
    const char* home = std::getenv("HOME");
    return home && home[0] != '\0' ? home + ("/.local/share" + name) : "";
}

} // namespace desktop
