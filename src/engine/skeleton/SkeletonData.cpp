/*
 * Turns the skeleton XML into the tables of parts, bones and takes that the rest of the engine
 * indexes. The order of reading matters: parts come first because bones and shows index them, and
 * an armature's bones come before its takes because tracks and shows index those. Nested armatures
 * are named rather than indexed, so they are checked in a pass of their own at the end. Anything
 * refused on the way throws, so a constructed object has passed all the checks.
 */
#include "engine/skeleton/SkeletonData.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

template <typename Value>
using Words = std::map<std::string_view, Value>;

const Words<Placement::Property> PROPERTIES{{"x", Placement::X},       {"y", Placement::Y},
                                            {"turn", Placement::Turn}, {"sx", Placement::ScaleX},
                                            {"sy", Placement::ScaleY}, {"alpha", Placement::Alpha}};
// "step" shares the linear curve here; `readTrack` tells the two apart by setting the key's
// `steps` flag.
const Words<Ease> EASES{{"smooth", Ease::QuadInOut}, {"linear", Ease::Linear},      {"step", Ease::Linear},
                        {"in", Ease::QuadIn},        {"out", Ease::QuadOut},        {"back", Ease::BackOut},
                        {"backin", Ease::BackIn},    {"elastic", Ease::ElasticOut}, {"bounce", Ease::BounceOut}};
const Words<BlendMode> BLENDS{{"", BlendMode::Inherit}, {"add", BlendMode::Add}, {"screen", BlendMode::Screen}};

// Being noreturn, it lets callers use an iterator, index or pointer right after their check.
[[noreturn]] void refuse(const std::string& what) {
    throw std::runtime_error("bad skeleton: " + what);
}

template <typename Value>
Value meaning(const Words<Value>& words, pugi::xml_attribute word) {
    const auto found = words.find(word.value());
    if (found == words.end())
        refuse(std::string("unknown ") + word.name() + " \"" + word.value() + '"');
    return found->second;
}

/// An index below the limit, or -1 for none.
int indexIn(pugi::xml_attribute attribute, std::size_t limit) {
    const int index = attribute.as_int(-1);
    // The limit is cast to int because -1 compared as an unsigned number would be huge and be
    // refused.
    if (index < -1 || index >= static_cast<int>(limit))
        refuse(std::string("no such ") + attribute.name());
    return index;
}

std::size_t boneOf(pugi::xml_node node, const ArmatureData& armature) {
    const int bone = indexIn(node.attribute("bone"), armature.bones.size());
    // Here -1 is no valid answer: cast to `std::size_t` it would index far outside the bones.
    if (bone < 0)
        refuse("a key without a bone");
    return static_cast<std::size_t>(bone);
}

template <typename Timed>
void sortByTime(std::vector<Timed>& items) {
    // Stable, so entries with the same time keep their order in the XML.
    std::stable_sort(items.begin(), items.end(), [](const Timed& a, const Timed& b) { return a.at < b.at; });
}

/// Gives every track a key at the start and, in a loop, one at the end that closes it.
TakeData::Track readTrack(pugi::xml_node node, const ArmatureData& armature, const TakeData& take) {
    TakeData::Track track{.bone = boneOf(node, armature),
                          .property = meaning(PROPERTIES, node.attribute("property")),
                          .shift = node.attribute("shift").as_float()};
    for (const auto key : node.children("key"))
        track.keys.push_back({.at = key.attribute("at").as_float(),
                              .value = key.attribute("value").as_float(),
                              .ease = meaning(EASES, key.attribute("ease")),
                              .steps = std::string_view(key.attribute("ease").value()) == "step"});
    sortByTime(track.keys);
    // Alpha starts from the bone's rest value, the others from a default placement: 0 for x, y and
    // turn, 1 for the scales. A lone x key of 10 at 0.5 thus becomes 0 at 0, then 10 at 0.5.
    // Afterwards the track has at least one key, which `front` and `back` below rely on.
    if (track.keys.empty() || track.keys.front().at > 0) {
        const Placement& neutral = track.property == Placement::Alpha ? armature.bones[track.bone].rest : Placement{};
        track.keys.insert(track.keys.begin(), {.value = neutral.values[track.property]});
    }
    // With a length of 2 and a last key at 1.5, a key at 2 repeats the first value. A last key at
    // or past the end is left as it is.
    if (take.loops && track.keys.back().at < take.length)
        track.keys.push_back({.at = take.length, .value = track.keys.front().value, .ease = Ease::QuadInOut});
    return track;
}

TakeData readTake(pugi::xml_node node, const ArmatureData& armature, std::size_t parts) {
    TakeData take{.name = node.attribute("name").value(),
                  .length = node.attribute("length").as_float(),
                  .fade = node.attribute("fade").as_float()};
    // Set before the tracks are read, since `readTrack` looks at both `loops` and `length`. A take
    // without a positive length never loops.
    take.loops = node.attribute("loop").as_bool() && take.length > 0;
    for (const auto track : node.children("track"))
        take.tracks.push_back(readTrack(track, armature, take));
    for (const auto show : node.children("show"))
        take.shows.push_back(
            {boneOf(show, armature), show.attribute("at").as_float(), indexIn(show.attribute("part"), parts)});
    for (const auto event : node.children("event"))
        take.events.push_back({event.attribute("at").as_float(), event.attribute("label").value()});
    sortByTime(take.shows);
    sortByTime(take.events);
    return take;
}

ArmatureData readArmature(pugi::xml_node node, std::size_t parts) {
    ArmatureData armature{.name = node.attribute("name").value()};
    // Sorts by z, and bones of equal z stay in XML order: depths 2, 0, 2 give the draw order 1, 0,
    // 2.
    std::multimap<float, std::size_t> byDepth;
    for (const auto source : node.children("bone")) {
        BoneData bone{.name = source.attribute("name").value(),
                      .parent = indexIn(source.attribute("parent"), armature.bones.size()),
                      .part = indexIn(source.attribute("part"), parts),
                      .armature = source.attribute("armature").value(),
                      .blend = meaning(BLENDS, source.attribute("blend"))};
        // A missing attribute keeps the default, so an absent "sx" stays 1. `name.data()` serves
        // as a C string only because the keys view whole literals.
        for (const auto& [name, property] : PROPERTIES)
            bone.rest.values[property] = source.attribute(name.data()).as_float(bone.rest.values[property]);
        byDepth.emplace(source.attribute("z").as_float(), armature.bones.size());
        armature.bones.push_back(std::move(bone));
    }
    for (const auto& [depth, bone] : byDepth)
        armature.drawOrder.push_back(bone);
    for (const auto take : node.children("take"))
        armature.takes.push_back(readTake(take, armature, parts));
    return armature;
}

// A chain without repeats visits each armature at most once, so with 3 armatures the depths are 0
// to 2, and reaching 3 proves a cycle.
void checkChildren(const SkeletonData& skeleton, const ArmatureData& armature, std::size_t depth) {
    if (depth >= skeleton.armatures().size())
        refuse("the armature \"" + armature.name + "\" holds itself");
    for (const BoneData& bone : armature.bones) {
        if (bone.armature.empty())
            continue;
        const ArmatureData* child = skeleton.find(bone.armature);
        if (!child)
            refuse("there is no armature \"" + bone.armature + '"');
        checkChildren(skeleton, *child, depth + 1);
    }
}

} // namespace

SkeletonData::SkeletonData(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("skeleton"))
        refuse("not a skeleton's XML");
    const auto root = document.child("skeleton");
    for (const auto part : root.children("part"))
        _parts.push_back(
            {part.attribute("region").value(), {part.attribute("x").as_float(), part.attribute("y").as_float()}});
    for (const auto armature : root.children("armature"))
        _armatures.push_back(readArmature(armature, _parts.size()));

    // Waits until all armatures are read, as a bone may name a later one, and starts from each so
    // that a cycle apart from the first is found too.
    for (const ArmatureData& armature : _armatures)
        checkChildren(*this, armature, 0);
}

// The first armature wins if two share a name. The pointer leads into this object's own vector, so
// it must not outlive it.
const ArmatureData* SkeletonData::find(std::string_view name) const {
    const auto found = std::find_if(_armatures.begin(), _armatures.end(),
                                    [name](const ArmatureData& armature) { return armature.name == name; });
    return found == _armatures.end() ? nullptr : &*found;
}

} // namespace engine
