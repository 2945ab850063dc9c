#pragma once

#include "engine/render/TextureAtlas.h"

#include <memory>

namespace engine {

class Armature;
struct SkeletonSet;

/// Builds armatures by name from the skeleton sets it was given. A set's pictures stay for as long as the factory or
/// any armature built from it.
class ArmatureFactory {
public:
    void add(std::string_view skeletonXml, const TextureAtlas& parts);

    /// Fails at once, naming the armature, when no set has it.
    [[nodiscard]] std::shared_ptr<Armature> build(std::string_view name) const;

private:
    std::vector<std::shared_ptr<const SkeletonSet>> _sets;
};

} // namespace engine
