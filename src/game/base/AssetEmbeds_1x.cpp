/*
 * Turns asset names into paths under the runtime's asset folder. Pictures and atlases come back as
 * paths that are not checked here, while the skeleton and particle descriptions are read whole and
 * returned as text.
 */
#include "game/base/AssetEmbeds_1x.h"

#include "engine/Runtime.h"

#include <fstream>
#include <sstream>

namespace game::AssetEmbeds_1x {

namespace {

std::string pathOf(std::string_view folder, std::string_view name, std::string_view ending) {
    return (engine::runtime().assetDir() + '/').append(folder).append(name).append(ending);
}

std::string textOf(const std::string& path) {
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file
    // throws here just like a missing one.
    if (!(text << std::ifstream(path, std::ios::binary).rdbuf()))
        throw std::runtime_error("cannot read the asset " + path);
    return std::move(text).str();
}

} // namespace

std::string picturePath(std::string_view name) {
    return pathOf("", name, ".png");
}

AtlasFiles atlas(std::string_view name) {
    return {pathOf("atlases/", name, ".png"), pathOf("atlases/", name, ".xml")};
}

AtlasFiles skeletonParts(std::string_view set) {
    return {pathOf("rigs/", set, ".png"), pathOf("rigs/", set, ".xml")};
}

std::string skeletonXml(std::string_view set) {
    return textOf(pathOf("rigs/", set, ".skeleton.xml"));
}

std::string particlesXml() {
    return textOf(pathOf("particles/", "particles", ".xml"));
}

} // namespace game::AssetEmbeds_1x
