/*
 * Checks installed assets against `checksums.txt` in two passes. The constructor reads the list
 * and compares file sizes; `poll` then starts one asynchronous pass that reads the list again and
 * compares CRC-32 values. A mismatch in either ends in `refuse`, whose exception reaches `poll`'s
 * caller through the shared future.
 */
#include "desktop/AssetFolder.h"

#include <filesystem>
#include <fstream>
#include <vector>
#include <zlib.h>

namespace desktop {

namespace {

struct Listed {
    uLong checksum = 0;
    std::uintmax_t size = 0;
    std::string path;
};

[[noreturn]] void refuse(const std::string& path) {
    std::error_code ignored;
    throw std::runtime_error("the asset " + path +
                             (std::filesystem::exists(path, ignored) ? " is damaged" : " is missing"));
}

std::vector<Listed> readList(const std::string& folder) {
    const std::string path = folder + "/checksums.txt";
    std::ifstream list{path};
    std::vector<Listed> files;
    // `std::ws` eats the gap before the path, so a name with inner spaces stays whole.
    for (Listed file; list >> file.checksum >> file.size >> std::ws && std::getline(list, file.path);)
        files.push_back({file.checksum, file.size, folder + '/' + file.path});
    // A malformed line stops the loop before the end of the file, so a half-read list is refused
    // as well.
    if (files.empty() || !list.eof())
        refuse(path);
    return files;
}

uLong checksumOf(const std::string& path) {
    std::ifstream file{path, std::ios::binary};
    std::vector<char> block(std::size_t{1} << 16);
    uLong checksum = 0;
    // The last, short read fails yet still delivers bytes, so the count decides: 65,537 bytes give
    // 65,536, 1, then 0.
    while (file.read(block.data(), std::ssize(block)).gcount() > 0)
        checksum = crc32(checksum, reinterpret_cast<const Bytef*>(block.data()), static_cast<uInt>(file.gcount()));
    return checksum;
}

void checkContents(const std::string& folder) {
    for (const Listed& file : readList(folder))
        if (checksumOf(file.path) != file.checksum)
            refuse(file.path);
}

} // namespace

std::string AssetFolder::standardPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

AssetFolder::AssetFolder(std::string path) : _path(std::move(path)) {
    for (const Listed& file : readList(_path))
        if (std::error_code ignored; std::filesystem::file_size(file.path, ignored) != file.size)
            refuse(file.path);
}

bool AssetFolder::poll() {
    if (!_reading.valid())
        _reading = std::async(std::launch::async, checkContents, _path);
    if (_reading.wait_for(std::chrono::seconds{0}) != std::future_status::ready)
        return false;
    _reading.get();
    return true;
}

} // namespace desktop
