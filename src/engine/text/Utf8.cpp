/*
 * Converts between UTF-8 bytes and whole characters. Decoding never fails: bytes that form no
 * valid sequence become replacement characters. Both directions take the length limits from the
 * same table.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
/// The first character that needs so many bytes.
constexpr std::array<char32_t, 6> FIRST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000, 0x110000};

std::optional<char32_t> decodeSequence(std::string_view bytes, std::size_t length) {
    if (length < 2 || length > 4 || bytes.size() < length)
        return std::nullopt;
    // The mask drops the length marker: for 3 bytes, 0x7F >> 3 leaves the low 4 bits.
    char32_t character = static_cast<unsigned char>(bytes[0]) & (0x7FU >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U)
            return std::nullopt;
        character = character << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Besides surrogates, this refuses values written with too many bytes, such as C0 80 for 0,
    // and those from 0x110000 up.
    if (surrogate || character < FIRST_OF_LENGTH[length] || character >= FIRST_OF_LENGTH[length + 1])
        return std::nullopt;
    return character;
}

} // namespace

std::u32string fromUtf8(std::string_view bytes) {
    std::u32string characters;
    while (!bytes.empty()) {
        const auto lead = static_cast<unsigned char>(bytes.front());
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        const auto decoded = decodeSequence(bytes, length);
        characters += length == 0 ? lead : decoded.value_or(REPLACEMENT);
        // After a failure only one byte is skipped, so E3 81 41 gives two replacements and still
        // keeps the letter A.
        bytes.remove_prefix(decoded ? length : 1);
    }
    return characters;
}

std::string toUtf8(std::u32string_view characters) {
    std::string bytes;
    for (const char32_t character : characters) {
        unsigned length = 1;
        while (length < 4 && character >= FIRST_OF_LENGTH[length + 1])
            ++length;
        // The cast to char keeps the low byte, E0 for a length of 3. So 0x3042 becomes E3 81 82.
        const unsigned marker = length == 1 ? 0 : 0xFF00U >> length;
        bytes += static_cast<char>(marker | character >> 6 * (length - 1));
        for (unsigned left = length - 1; left-- > 0;)
            bytes += static_cast<char>(0x80U | (character >> 6 * left & 0x3FU));
    }
    return bytes;
}

} // namespace engine
