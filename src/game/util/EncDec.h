#pragma once

#include <string>
#include <string_view>

/// Scrambles the user id for the offerwalls, which must not see it plain. It is a keyed substitution that the maker's
/// side can undo, and no protection beyond that. The alphabet and the key are settings of the build.
namespace game::EncDec {

/// Characters outside the alphabet stay as they are, but use up a character of the key like any other.
[[nodiscard]] std::string encrypt0(std::string_view text);
[[nodiscard]] std::string decrypt0(std::string_view text);

} // namespace game::EncDec
