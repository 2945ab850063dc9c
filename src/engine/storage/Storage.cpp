#include "engine/storage/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// What a draft's name ends in. Every name with this end in the data folder is a draft's, and is cleared away at the
/// start.
constexpr std::string_view DRAFT_END = ".part";
/// How many names beside a file a write tries for its draft before it gives up.
constexpr int DRAFT_NAMES = 64;

/// An open file of the system's, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_number >= 0)
            ::close(_number);
    }

    explicit operator bool() const { return _number >= 0; }
    [[nodiscard]] int get() const { return _number; }
    /// Closes it, and tells whether everything written reached the file.
    bool close() { return ::close(std::exchange(_number, -1)) == 0; }

private:
    int _number;
};

/// Makes a new draft file beside the target, under the first of its draft names that nothing holds yet, and names it;
/// whatever lies at a name already, a file, a link, a pipe or a folder, is neither opened nor followed.
int makeDraft(const std::string& target, std::string& name) {
    for (int number = 1; number <= DRAFT_NAMES; ++number) {
        name = target + "." + std::to_string(number) + std::string{DRAFT_END};
        const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST) {
            if (file < 0)
                name.clear();
            return file;
        }
    }
    name.clear();
    return -1;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = ::write(file, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR)
            return false;
        if (count > 0)
            bytes.remove_prefix(count);
    }
    return true;
}

/// The rename lives in the folder, which a power cut could lose even though the file's bytes are on the disk.
bool syncFolderOf(const std::string& path) {
    const int folder = ::open(fs::path{path}.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folder >= 0 && fsync(folder) == 0;
    if (folder >= 0)
        close(folder);
    return synced;
}

bool taken(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

/// Moves what lies at the path to the first name after it that is free.
void keepAside(const std::string& path) {
    auto kept = path + ".damaged";
    for (int copy = 2; taken(kept); ++copy)
        kept = path + ".damaged" + std::to_string(copy);
    if (std::rename(path.c_str(), kept.c_str()) == 0)
        std::fprintf(stderr, "A file that cannot be read is kept as %s\n", kept.c_str());
    else
        std::fprintf(stderr, "Cannot read or move %s: %s\n", path.c_str(), std::strerror(errno));
}

/// Removes what lies at the path, unless it is a folder, which is moved out of the way with all that it holds.
void clearAway(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return;
    if (S_ISDIR(status.st_mode))
        keepAside(path);
    else if (unlink(path.c_str()) != 0)
        std::fprintf(stderr, "Cannot remove %s: %s\n", path.c_str(), std::strerror(errno));
}

Storage::Reading readFile(const std::string& target, std::size_t most, bool whole) {
    // Without waiting: a pipe would otherwise hold the game until something wrote into it.
    const Descriptor file{
        ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (whole ? O_NOFOLLOW : 0))};
    struct stat status {};
    if (!file) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {.missing = true};
        if (errno == ELOOP)
            return {.notAFile = true};
        const bool found = stat(target.c_str(), &status) == 0;
        return {.notAFile = found && !S_ISREG(status.st_mode)};
    }
    if (fstat(file.get(), &status) != 0)
        return {};
    if (!S_ISREG(status.st_mode))
        return {.notAFile = true};
    const bool tooLong = static_cast<std::uintmax_t>(status.st_size) > most;
    if (tooLong && whole)
        return {.tooLong = true};

    std::string bytes;
    bytes.reserve(std::min<std::uintmax_t>(most, status.st_size));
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
    // A file that grew while it was read is not whole either.
    if (whole && bytes.size() == most && most > 0) {
        char more = 0;
        if (::read(file.get(), &more, 1) > 0)
            return {.tooLong = true};
    }
    return {.bytes = std::move(bytes), .tooLong = tooLong};
}

} // namespace

bool Storage::exists(std::string_view path) const {
    return access(hostPath(path).c_str(), F_OK) == 0;
}

Storage::Reading Storage::load(std::string_view path, std::size_t most) const {
    return readFile(hostPath(path), most, false);
}

Storage::Reading Storage::loadWhole(std::string_view path, std::size_t most) const {
    return readFile(hostPath(path), most, true);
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

    std::string draftName;
    Descriptor draft{makeDraft(target, draftName)};
    const bool kept = draft && writeAll(draft.get(), bytes) && fsync(draft.get()) == 0 && draft.close() &&
                      std::rename(draftName.c_str(), target.c_str()) == 0 && syncFolderOf(target);
    if (!kept) {
        std::fprintf(stderr, "Cannot write %s: %s\n", target.c_str(), std::strerror(errno));
        // Only a draft that this write made is removed: a name that it found taken was never its own.
        if (!draftName.empty())
            unlink(draftName.c_str());
    }
    return kept;
}

void Storage::setAside(std::string_view path) {
    if (const auto target = hostPath(path); !target.empty())
        keepAside(target);
}

void Storage::discard(std::string_view path) {
    if (const auto target = hostPath(path); !target.empty())
        clearAway(target);
}

void Storage::sweepDrafts() {
    // Gathered first, for a folder that is moved aside would otherwise be walked again under its new name.
    std::vector<std::string> drafts;
    for (const char* top : {"/storage", "/sdcard"}) {
        std::error_code unknown;
        for (fs::recursive_directory_iterator entry{_dataDir + top, fs::directory_options::skip_permission_denied,
                                                    unknown};
             entry != fs::recursive_directory_iterator{}; entry.increment(unknown)) {
            if (entry->path().filename().string().ends_with(DRAFT_END)) {
                drafts.push_back(entry->path());
                entry.disable_recursion_pending();
            }
        }
    }
    for (const auto& draft : drafts)
        clearAway(draft);
}

std::string Storage::hostPath(std::string_view path) const {
    const std::string name{path};
    if (("/" + name + "/").find("/../") != std::string::npos || name.find('\0') != std::string::npos)
        return "";
    return _dataDir + (name.starts_with("/sdcard/") ? "" : "/storage/") + name;
}

} // namespace engine
