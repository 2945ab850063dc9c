/*
 * Keeps a run's figures in the order they were added, and gives them out as a table, as a JSON
 * object or as the names of those over their limits.
 */
#include "bench/Report.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace bench {

void Report::add(std::string key, double value, std::optional<double> limit) {
    _figures.push_back({std::move(key), value, limit});
    if (_listener)
        _listener(_figures.back().key);
}

std::vector<std::string> Report::missed() const {
    std::vector<std::string> keys;
    // The negated test also catches a NaN, such as 0 divided by 0, which compares false with any
    // limit.
    for (const auto& [key, value, limit] : _figures)
        if (limit && !(value <= *limit))
            keys.push_back(key);
    return keys;
}

void Report::print() const {
    for (const auto& [key, value, limit] : _figures) {
        std::printf("%-40s %9.3f", key.c_str(), value);
        if (limit)
            std::printf("   at most %-5g %s", *limit, value <= *limit ? "" : "MISSED");
        std::putchar('\n');
    }
}

void Report::writeJson(const std::string& path) const {
    std::ofstream file{path};
    file << '{';
    for (const Figure& figure : _figures)
        file << (&figure == &_figures.front() ? "" : ",") << "\n  \"" << figure.key << "\": " << figure.value;
    // Flushed before the test, since a failed write may not show until the buffer goes out.
    if (!(file << "\n}\n" << std::flush))
        throw std::runtime_error("cannot write " + path);
}

} // namespace bench
