#pragma once

#include "engine/core/Geometry.h"
#include "engine/motion/Ease.h"
#include "engine/render/BlendMode.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The numbers that place a bone in its parent, which keys move. The turn is in degrees.
struct Placement {
    enum Property : std::size_t { X, Y, Turn, ScaleX, ScaleY, Alpha, COUNT };

    std::array<float, COUNT> values{0, 0, 0, 1, 1, 1};
};

/// A picture of the set's atlas, and where its corner lies from the origin of a bone that shows it.
struct PartData {
    std::string region;
    Point corner;
};

struct BoneData {
    std::string name;
    int parent = -1; ///< Always an earlier bone.
    Placement rest;
    int part = -1;
    std::string armature; ///< Shown in place of a part.
    BlendMode blend = BlendMode::Inherit;
};

struct TakeData {
    struct Key {
        float at = 0;
        float value = 0;
        Ease ease = Ease::Linear; ///< Of the way into this key.
        bool steps = false;
    };
    struct Track {
        std::size_t bone = 0;
        Placement::Property property = Placement::X;
        float shift = 0;
        std::vector<Key> keys;
    };
    struct Show {
        std::size_t bone = 0;
        float at = 0;
        int part = -1;
    };
    struct Event {
        float at = 0;
        std::string label;
    };

    std::string name;
    float length = 0;
    float fade = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Show> shows;
    std::vector<Event> events;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<std::size_t> drawOrder;
    std::vector<TakeData> takes;
};

/// The armatures of one skeleton set, read from the XML that the baker writes. A damaged one fails at once.
class SkeletonData {
public:
    explicit SkeletonData(std::string_view xml);

    [[nodiscard]] const std::vector<PartData>& parts() const { return _parts; }
    [[nodiscard]] const std::vector<ArmatureData>& armatures() const { return _armatures; }
    [[nodiscard]] const ArmatureData* find(std::string_view name) const;

private:
    std::vector<PartData> _parts;
    std::vector<ArmatureData> _armatures;
};

} // namespace engine
