/*
 * Parses skeleton sets, pairs each with its textures, and builds armatures from the set that has
 * the name.
 */
#include "engine/skeleton/ArmatureFactory.h"

#include "engine/skeleton/Armature.h"

#include <stdexcept>

namespace engine {

void ArmatureFactory::add(std::string_view skeletonXml, const TextureAtlas& parts) {
    auto set = std::make_shared<SkeletonSet>(SkeletonSet{SkeletonData(skeletonXml)});
    // The order matters, since a bone's part number indexes `parts()` and `textures` alike.
    for (const PartData& part : set->data.parts())
        set->textures.push_back(parts.texture(part.region));
    _sets.push_back(std::move(set));
}

std::shared_ptr<Armature> ArmatureFactory::build(std::string_view name) const {
    // An earlier set wins where two share a name.
    for (const auto& set : _sets)
        if (const auto* data = set->data.find(name))
            return std::make_shared<Armature>(set, *data);
    throw std::logic_error("there is no armature \"" + std::string(name) + '"');
}

} // namespace engine
