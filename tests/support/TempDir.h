#pragma once

#include <string>

namespace test {

/// An empty folder that goes, with all that it holds, when the test ends.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    [[nodiscard]] const std::string& path() const { return _path; }
    /// Makes a file, and its folders, and gives its whole path.
    std::string write(const std::string& name, const std::string& bytes) const;
    /// The bytes of a file in it; none for a folder or a file that is missing.
    [[nodiscard]] std::string read(const std::string& name) const;

private:
    std::string _path;
};

} // namespace test
