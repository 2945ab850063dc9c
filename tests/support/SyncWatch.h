#pragma once

#include <string>
#include <vector>

namespace test {

/// Notes, while it lives, the files and folders that the process asks the disk to keep (fsync). It works by standing
/// in for the C library's call in every test program.
class SyncWatch {
public:
    SyncWatch();
    SyncWatch(const SyncWatch&) = delete;
    SyncWatch& operator=(const SyncWatch&) = delete;
    ~SyncWatch();

    /// Their paths, in the order synced.
    [[nodiscard]] std::vector<std::string> synced() const;
};

} // namespace test
