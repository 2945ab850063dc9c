#pragma once

#include <string>
#include <string_view>

namespace test {

/// The bytes that a text such as "0A 0B 01" spells.
inline std::string bytesOf(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 3)
        bytes += static_cast<char>(std::stoi(std::string{hex.substr(i, 2)}, nullptr, 16));
    return bytes;
}

} // namespace test
