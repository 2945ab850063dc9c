#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <span>

namespace engine {

/// Where the bones of one armature stand at a moment of a take. It knows nothing of time passing or of drawing.
class Pose {
public:
    struct Bone {
        Matrix matrix; ///< To the armature's coordinates.
        float alpha = 1;
        int part = -1;
        Placement placement;
        Placement fadingFrom;
    };

    /// The rest pose.
    explicit Pose(const ArmatureData& armature);

    /// Keeps the pose as it is now, for `sample` to blend away from.
    void beginFade();
    /// No take gives the rest pose. Below a weight of 1, the rest of the weight goes to the kept pose.
    void sample(const TakeData* take, float time, float weight = 1);

    [[nodiscard]] std::span<const Bone> bones() const { return _bones; }

private:
    void apply(const TakeData& take, float time);

    const ArmatureData* _armature;
    std::vector<Bone> _bones;
};

} // namespace engine
