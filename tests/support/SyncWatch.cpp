#include "support/SyncWatch.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

namespace {

struct Watched {
    std::mutex mutex;
    bool watching = false;
    std::vector<std::string> paths;
};

Watched& watched() {
    static Watched instance;
    return instance;
}

} // namespace

extern "C" int fsync(int file) {
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    auto& [mutex, watching, paths] = watched();
    if (const std::scoped_lock lock{mutex}; watching) {
        std::error_code unknown;
        paths.push_back(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), unknown));
    }
    return real(file);
}

namespace test {

SyncWatch::SyncWatch() {
    const std::scoped_lock lock{watched().mutex};
    watched().watching = true;
    watched().paths.clear();
}

SyncWatch::~SyncWatch() {
    const std::scoped_lock lock{watched().mutex};
    watched().watching = false;
}

std::vector<std::string> SyncWatch::synced() const {
    const std::scoped_lock lock{watched().mutex};
    return watched().paths;
}

} // namespace test
