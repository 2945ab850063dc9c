#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Percent-encodes all but letters, digits and "-._~", so that the text is one path segment or one query value.
std::string percentEncoded(std::string_view text);

/// The same for a path of several segments, whose slashes stay.
std::string percentEncodedPath(std::string_view path);

} // namespace engine
