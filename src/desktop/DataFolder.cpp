#include "desktop/DataFolder.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace desktop {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void refuse(const fs::path& folder, const std::string& reason) {
    throw std::runtime_error("cannot write to the data folder " + folder.string() + ": " + reason);
}

void makeWritable(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        refuse(folder, error.message());
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        refuse(folder, std::strerror(errno));
}

} // namespace

DataFolder::DataFolder(const std::string& path) {
    if (path.empty())
        throw std::runtime_error("there is no data folder; name one with --data-dir");
    const fs::path folder = fs::absolute(path);
    _path = folder;
    for (const fs::path& each : {folder, folder / "storage", folder / "sdcard"})
        makeWritable(each);

    // "e": a browser that the game opens must not inherit the hold.
    _lock.reset(std::fopen((folder / "lock").c_str(), "ae"));
    if (!_lock)
        refuse(folder, std::strerror(errno));
    if (flock(fileno(_lock.get()), LOCK_EX | LOCK_NB) != 0)
        throw InUse(_path);
}

std::string DataFolder::standardPath() {
    const std::string name = "/dorvas-kitchen";
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return data + name;
    const char* home = std::getenv("HOME");
    return home && home[0] != '\0' ? home + ("/.local/share" + name) : "";
}

} // namespace desktop
