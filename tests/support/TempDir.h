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

private:
    std::string _path;
};

} // namespace test
