#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each byte that is not part of a well-formed character becomes U+FFFD.
[[nodiscard]] std::u32string fromUtf8(std::string_view bytes);
[[nodiscard]] std::string toUtf8(std::u32string_view characters);

} // namespace engine
