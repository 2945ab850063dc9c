/*
 * Makes a uniquely named folder on construction and removes it, with its contents, on destruction.
 * The names given to write and read are taken relative to that folder, and bytes pass in binary
 * mode.
 */
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace test {

TempDir::TempDir() : _path(std::filesystem::temp_directory_path() / "dorva-test-XXXXXX") {
    if (!mkdtemp(_path.data()))
        throw std::runtime_error{"cannot make " + _path};
}

TempDir::~TempDir() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = _path + "/" + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary} << bytes;
    return file;
}

std::string TempDir::read(const std::string& name) const {
    const std::filesystem::path file = _path + "/" + name;
    if (std::filesystem::is_directory(file))
        return "";
    std::ifstream bytes{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{bytes}, {}};
}

} // namespace test
