#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

struct Folders {
    fs::path sources;
    fs::path output;
    fs::path cache;
    fs::path sheets;
};

[[noreturn]] void fail(const std::string& what);

/// A fingerprint of some content, fit for a file name.
[[nodiscard]] std::string fingerprint(std::string_view content);

[[nodiscard]] std::string readFile(const fs::path& path);
/// Writes whole or not at all, and leaves a file alone that already holds these bytes.
void writeFile(const fs::path& path, std::string_view bytes);
/// Every file below a folder, sorted; none when there is no such folder.
[[nodiscard]] std::vector<fs::path> filesBelow(const fs::path& folder);

/// The bytes kept in the cache under a key, made and put there first if need be.
std::string cached(const Folders& folders, const std::string& key, const std::function<std::string()>& make);

/// Runs job(0) to job(count - 1) on every core, and passes on the first failure.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

[[nodiscard]] std::string trimmed(std::string_view text);
/// The trimmed pieces between separators, empty ones included.
[[nodiscard]] std::vector<std::string> split(std::string_view text, char separator);
[[nodiscard]] std::vector<std::string> words(std::string_view text);
[[nodiscard]] float toNumber(const std::string& text);
[[nodiscard]] std::string toText(double number);

} // namespace bake
