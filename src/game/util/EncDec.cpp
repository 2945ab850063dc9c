/*
 * Moves each character along the alphabet by the place of the key's character at the same index,
 * the key repeating as needed.
 */
#include "game/util/EncDec.h"

namespace game::EncDec {

namespace {

constexpr std::string_view ALPHABET = DORVA_SCRAMBLE_ALPHABET;
constexpr std::string_view KEY = DORVA_SCRAMBLE_KEY;
// An empty key would make the modulo divide by zero, and a foreign character in it would give npos
// as a shift.
static_assert(!KEY.empty() && KEY.find_first_not_of(ALPHABET) == std::string_view::npos);

enum class Direction { Forward, Back };

std::string shifted(std::string_view text, Direction direction) {
    std::string result{text};
    for (std::size_t i = 0; i < result.size(); ++i) {
        const std::size_t place = ALPHABET.find(result[i]);
        if (place == std::string_view::npos)
            continue;
        const std::size_t shift = ALPHABET.find(KEY[i % KEY.size()]);
        // Going back adds the size less the shift, so the unsigned sum cannot wrap: among 10
        // characters, place 2 moved back by 5 is (2 + 5) % 10 = 7.
        result[i] =
            ALPHABET[(place + (direction == Direction::Forward ? shift : ALPHABET.size() - shift)) % ALPHABET.size()];
    }
    return result;
}

} // namespace

std::string encrypt0(std::string_view text) {
    return shifted(text, Direction::Forward);
}

std::string decrypt0(std::string_view text) {
    return shifted(text, Direction::Back);
}

} // namespace game::EncDec
