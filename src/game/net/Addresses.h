#pragma once

#include <string>
#include <string_view>

/// Where the servers keep their pictures. Every name is percent-encoded here, so callers pass it as it came.
namespace game::addresses {

std::string contestPhoto(std::string_view filename);
std::string thumbnail(std::string_view userId);
std::string notice(std::string_view name);
std::string promotion(std::string_view name);
std::string newGameBanner(std::string_view name);
/// `base` is the address that the version check gave.
std::string houseAd(std::string_view base, std::string_view name);
/// An icon, by the path on the game server that the server gave.
std::string icon(std::string_view path);

} // namespace game::addresses
