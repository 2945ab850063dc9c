/*
 * Works out where each bone stands at a moment of a take. `sample()` puts the bones back to rest,
 * lets `apply()` lay the take's tracks over that, blends with the placements saved by
 * `beginFade()`, and joins each bone's matrix and alpha to its parent's.
 */
#include "engine/skeleton/Pose.h"

#include <algorithm>

namespace engine {

namespace {

// Needs at least one key, as the search starts at the second. With keys of 0 at 0 s and 10 at 2 s
// and an even ease, 0.5 s gives a fraction of 0.25 and the value 2.5.
float valueAt(const std::vector<TakeData::Key>& keys, float time) {
    const auto next = std::find_if(keys.begin() + 1, keys.end(), [time](const auto& key) { return key.at > time; });
    const auto& last = *(next - 1);
    if (next == keys.end() || next->steps)
        return last.value;
    return std::lerp(last.value, next->value, eased(next->ease, (time - last.at) / (next->at - last.at)));
}

Matrix matrixOf(const Placement& placement) {
    const auto [x, y, turn, scaleX, scaleY, alpha] = placement.values;
    const float cos = std::cos(radians(turn));
    const float sin = std::sin(radians(turn));
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
}

} // namespace

Pose::Pose(const ArmatureData& armature) : _armature(&armature), _bones(armature.bones.size()) {
    sample(nullptr, 0);
}

void Pose::beginFade() {
    for (Bone& bone : _bones)
        bone.fadingFrom = bone.placement;
}

void Pose::sample(const TakeData* take, float time, float weight) {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        _bones[i].placement = _armature->bones[i].rest;
        _bones[i].part = _armature->bones[i].part;
    }
    if (take)
        apply(*take, time);

    for (std::size_t i = 0; i < _bones.size(); ++i) {
        Bone& bone = _bones[i];
        if (weight < 1)
            for (std::size_t property = 0; property < Placement::COUNT; ++property)
                bone.placement.values[property] =
                    std::lerp(bone.fadingFrom.values[property], bone.placement.values[property], weight);
        bone.matrix = matrixOf(bone.placement);
        bone.alpha = std::clamp(bone.placement.values[Placement::Alpha], 0.0F, 1.0F);
        if (const int parent = _armature->bones[i].parent; parent >= 0) {
            // Already final for this sample only if parents come before their children in the
            // list.
            const Bone& above = _bones[static_cast<std::size_t>(parent)];
            bone.matrix = above.matrix * bone.matrix;
            bone.alpha *= above.alpha;
        }
    }
}

void Pose::apply(const TakeData& take, float time) {
    for (const auto& track : take.tracks) {
        float local = time - track.shift;
        // `floor` also brings a negative time into the take: with a length of 1 s, 0.2 s less a
        // shift of 0.5 s is -0.3 s and becomes 0.7 s.
        if (take.loops)
            local -= std::floor(local / take.length) * take.length;
        const float value = valueAt(track.keys, local);
        float& moved = _bones[track.bone].placement.values[track.property];
        if (track.property == Placement::Alpha)
            moved = value;
        else if (track.property == Placement::ScaleX || track.property == Placement::ScaleY)
            moved *= value;
        else
            moved += value;
    }
    // The last entry in the list whose time has come wins for a bone.
    for (const auto& show : take.shows)
        if (show.at <= time)
            _bones[show.bone].part = show.part;
}

} // namespace engine
