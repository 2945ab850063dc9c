#pragma once

#include <string>
#include <string_view>

/// The table of the game's own assets: which baked file holds the entry of a name. A file that is missing fails at
/// once, with its path.
namespace game::AssetEmbeds_1x {

/// A picture, such as "logo" or "Wall3".
[[nodiscard]] std::string picturePath(std::string_view name);

/// The entries of an atlas, or of a skeleton set's parts.
struct AtlasFiles {
    std::string picture;
    std::string xml;
};

[[nodiscard]] AtlasFiles atlas(std::string_view name);
[[nodiscard]] AtlasFiles skeletonParts(std::string_view set);
[[nodiscard]] std::string skeletonXml(std::string_view set);
[[nodiscard]] std::string particlesXml();

} // namespace game::AssetEmbeds_1x
