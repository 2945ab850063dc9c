/*
 * Helpers for files, the cache, parallel work and the parsing of text. Errors found here are
 * thrown by fail as std::runtime_error. cached rests on writeFile, which renames a finished draft
 * into place, so a key never names a half-written file.
 */
#include "bake/Support.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace bake {

void fail(const std::string& what) {
    throw std::runtime_error(what);
}

std::string fingerprint(std::string_view content) {
    std::ostringstream text;
    text << std::hex << std::hash<std::string_view>{}(content) << '-' << content.size();
    return text.str();
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        fail("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    // Comparing sizes first avoids reading a file that must differ anyway.
    if (fs::exists(path) && fs::file_size(path) == bytes.size() && readFile(path) == bytes)
        return;
    fs::create_directories(path.parent_path());
    // The thread's id keeps apart the drafts of two threads that write the same path. The draft
    // lies in the target's folder, so the rename stays within one file system.
    const fs::path draft = path.string() + ".draft" + std::to_string(gettid());
    // The flush brings write errors out before the test, and the temporary stream is closed before
    // the rename.
    if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush))
        fail("cannot write " + path.string());
    fs::rename(draft, path);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting gives each run the same one.
    std::sort(files.begin(), files.end());
    return files;
}

std::string cached(const Folders& folders, const std::string& key, const std::function<std::string()>& make) {
    const fs::path path = folders.cache / key;
    if (fs::exists(path))
        return readFile(path);
    // If make throws, nothing is stored, and the next call tries again.
    std::string bytes = make();
    writeFile(path, bytes);
    return bytes;
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    // Must be declared before the workers: futures from std::async wait in their destructors, so
    // when get throws, the remaining threads still finish while this counter exists.
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (unsigned core = std::max(1U, std::thread::hardware_concurrency()); core > 0; --core)
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++)
                job(index);
        }));
    for (auto& worker : workers)
        worker.get();
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // With <= a separator at the end yields a last empty piece: "a,b," gives "a", "b" and "".
    // Empty text gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        pieces.push_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;)
        found.push_back(word);
    return found;
}

float toNumber(const std::string& text) {
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    // The whole text must be used up, so "1.5x" fails instead of giving 1.5.
    if (text.empty() || *end != '\0')
        fail("\"" + text + "\" is not a number");
    return number;
}

std::string toText(double number) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.6g", number);
    return text.data();
}

} // namespace bake
