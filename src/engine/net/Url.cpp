/*
 * Percent-encodes text for URLs byte by byte; the two public functions differ only in whether a
 * slash is kept.
 */
#include "engine/net/Url.h"

namespace engine {

namespace {

std::string encoded(std::string_view text, std::string_view keptMarks) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        // Unsigned, since a negative `char` would give a wrong index into `HEX`. The byte 0xC3
        // splits into 12 and 3 and becomes `%C3`.
        const auto byte = static_cast<unsigned char>(c);
        if (alphanumeric || keptMarks.find(c) != std::string_view::npos)
            result += c;
        else
            result += {'%', HEX[byte / 16], HEX[byte % 16]};
    }
    return result;
}

} // namespace

std::string percentEncoded(std::string_view text) {
    return encoded(text, "-._~");
}

std::string percentEncodedPath(std::string_view path) {
    return encoded(path, "-._~/");
}

} // namespace engine
