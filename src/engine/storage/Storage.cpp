#include "engine/storage/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace engine {

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// An open file of the system's, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_number >= 0)
            close(_number);
    }

    explicit operator bool() const { return _number >= 0; }
    [[nodiscard]] int get() const { return _number; }

private:
    int _number;
};

File open(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

bool writeThrough(const std::string& path, std::string_view bytes) {
    const auto file = open(path, "wbe");
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

/// The rename lives in the folder, which a power cut could lose even though the file's bytes are on the disk.
bool syncFolderOf(const std::string& path) {
    const int folder = ::open(fs::path{path}.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folder >= 0 && fsync(folder) == 0;
    if (folder >= 0)
        close(folder);
    return synced;
}

} // namespace

bool Storage::exists(std::string_view path) const {
    return access(hostPath(path).c_str(), F_OK) == 0;
}

Storage::Reading Storage::load(std::string_view path, std::size_t most) const {
    const auto target = hostPath(path);
    // Without waiting: a pipe would otherwise hold the game until something wrote into it.
    const Descriptor file{::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat status {};
    if (!file) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {.missing = true};
        const bool found = stat(target.c_str(), &status) == 0;
        return {.notAFile = found ? !S_ISREG(status.st_mode) : errno == ELOOP};
    }
    if (fstat(file.get(), &status) != 0)
        return {};
    if (!S_ISREG(status.st_mode))
        return {.notAFile = true};

    std::string bytes;
    bytes.reserve(std::min<std::size_t>(most, status.st_size));
    char buffer[BUFSIZ];
    while (bytes.size() < most) {
        const auto count = ::read(file.get(), buffer, std::min(sizeof buffer, most - bytes.size()));
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            return {};
        if (count > 0)
            bytes.append(buffer, count);
    }
    return {.bytes = std::move(bytes)};
}

std::vector<std::string> Storage::list(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry{hostPath(folder), error}; entry != fs::directory_iterator{};
         entry.increment(error))
        names.push_back(entry->path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

bool Storage::write(std::string_view path, std::string_view bytes) {
    const auto target = hostPath(path);
    if (target.empty())
        return false;
    std::error_code toldByTheWrite;
    fs::create_directories(fs::path{target}.parent_path(), toldByTheWrite);

    const auto draft = target + ".part";
    const bool kept =
        writeThrough(draft, bytes) && std::rename(draft.c_str(), target.c_str()) == 0 && syncFolderOf(target);
    if (!kept) {
        std::fprintf(stderr, "Cannot write %s: %s\n", target.c_str(), std::strerror(errno));
        unlink(draft.c_str());
    }
    return kept;
}

void Storage::setAside(std::string_view path) {
    auto kept = std::string{path} + ".damaged";
    for (int copy = 2; exists(kept); ++copy)
        kept = std::string{path} + ".damaged" + std::to_string(copy);
    if (std::rename(hostPath(path).c_str(), hostPath(kept).c_str()) == 0)
        std::fprintf(stderr, "A file that cannot be read is kept as %s\n", hostPath(kept).c_str());
    else
        std::fprintf(stderr, "Cannot read or move %s: %s\n", hostPath(path).c_str(), std::strerror(errno));
}

std::string Storage::hostPath(std::string_view path) const {
    const std::string name{path};
    if (("/" + name + "/").find("/../") != std::string::npos || name.find('\0') != std::string::npos)
        return "";
    return _dataDir + (name.starts_with("/sdcard/") ? "" : "/storage/") + name;
}

} // namespace engine
