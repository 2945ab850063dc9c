#pragma once

#include <fstream>
#include <string>

namespace bench {

inline double megabytesInStatus(std::string_view field) {
    std::ifstream status{"/proc/self/status"};
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// What this process holds in memory now, and the most that it ever held.
inline double residentMegabytes() {
    return megabytesInStatus("VmRSS:");
}
inline double peakMegabytes() {
    return megabytesInStatus("VmHWM:");
}

} // namespace bench
