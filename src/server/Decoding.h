#pragma once

#include <cstdint>
#include <string_view>

namespace server {

/// Whether a JPEG or a PNG decodes to its last row with no error or warning, holding no more than `mostPixels`. A
/// picture cut short in sending has a sound header, and would be shown to every player as a picture that never
/// appears. Check the stated size first: this decodes, in memory as large as the picture.
[[nodiscard]] bool decodesWhole(std::string_view bytes, bool png, std::uint64_t mostPixels);

} // namespace server
