#pragma once

#include <string_view>

namespace server {

/// The texts of assets/server/content.json and assets/server/neighbours.json.
extern const std::string_view DEFAULT_CONTENT;
extern const std::string_view SAMPLE_NEIGHBOURS;

} // namespace server
