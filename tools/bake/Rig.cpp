/*
 * Builds the XML of a set of skeletons and the list of pictures that their bones show. `add` may
 * run for several files; each armature gets a `Draft`, which `addBone`, `addTake` and `addLook`
 * fill, and an armature nested in a bone gets a draft of its own. The XML links bones and parts by
 * number: bones count within their armature, parts across the whole set. `xml` reads the ink of
 * the parts, so they have to be rendered after the last `add` and before it.
 */
#include "bake/Rig.h"

#include "bake/Composer.h"

#include <sstream>

namespace bake {

namespace {

/// Turns "0.2 x=3 s=1.1 out; ..." into one track for each property that it names.
void addTracks(pugi::xml_node take, int bone, const Element& move) {
    std::map<std::string, pugi::xml_node> tracks;
    const auto trackOf = [&](const std::string& property) {
        auto& track = tracks[property];
        if (!track) {
            track = take.append_child("track");
            track.append_attribute("bone") = bone;
            track.append_attribute("property") = property.c_str();
            track.append_attribute("shift") = move.number("shift");
        }
        return track;
    };

    // "0.2 x=3 s=1.1 out" gives three keys at 0.2, for x, sx and sy, all with the ease "out". The
    // last word is an ease only if it has no "=" and is not the time itself, which the check of
    // the size rules out.
    for (const std::string& key : split(move.text(), ';')) {
        auto items = words(key);
        std::string ease = "smooth";
        if (items.size() > 1 && items.back().find('=') == std::string::npos) {
            ease = items.back();
            items.pop_back();
        }
        for (std::size_t i = 1; i < items.size(); ++i) {
            const auto setting = split(items[i], '=');
            for (const auto& property : setting[0] == "s" ? words("sx sy") : words(setting[0])) {
                auto node = trackOf(property).append_child("key");
                node.append_attribute("at") = toNumber(items[0]);
                node.append_attribute("value") = toNumber(setting.back());
                node.append_attribute("ease") = ease.c_str();
            }
        }
    }
}

void addShow(pugi::xml_node take, int bone, float at, int part) {
    auto show = take.append_child("show");
    show.append_attribute("bone") = bone;
    show.append_attribute("at") = at;
    show.append_attribute("part") = part;
}

} // namespace

struct Rig::Draft {
    pugi::xml_node node;
    std::vector<std::string> bones;

    // Finds the take or starts it, so that looks on several bones and the moves of one take end up
    // in the same node.
    pugi::xml_node take(const std::string& name) {
        auto found = node.find_child_by_attribute("take", "name", name.c_str());
        if (!found) {
            found = node.append_child("take");
            found.append_attribute("name") = name.c_str();
        }
        return found;
    }

    // Knows only the bones read so far, so a take has to stand after the bones that it names. Of
    // two bones with one name, the first is found.
    [[nodiscard]] std::vector<int> bonesOf(const Element& element) const {
        std::vector<int> indices;
        for (const std::string& name : words(element.get("bone"))) {
            const auto found = std::find(bones.begin(), bones.end(), name);
            if (found == bones.end())
                fail("there is no bone \"" + name + "\"");
            indices.push_back(static_cast<int>(found - bones.begin()));
        }
        return indices;
    }
};

void Rig::add(const Element& rig) {
    // A set has one page and so one scale, and its parts are outlined or not, whichever of its files says so.
    _scale = rig.number("scale", _scale);
    _outlined = rig.get("outline", _outlined ? "yes" : "no") == "yes";
    // Parts from earlier files are brought to the new scale as well. That has to happen before
    // they are rendered, since rendering uses it.
    for (Picture& part : _parts) {
        part.scale = _scale;
        part.outlined = _outlined;
    }
    for (const Element& armature : rig.entries()) {
        const std::string name = armature.get("name");
        if (_armatures.find_child_by_attribute("name", name.c_str()))
            fail("the armature \"" + name + "\" stands twice");
        try {
            addArmature(armature, name);
        } catch (const std::exception& problem) {
            fail(name + ": " + problem.what());
        }
    }
}

std::string Rig::addArmature(const Element& source, std::string name) {
    // An armature written inside a bone is passed no name. It gets "#0", "#1" and so on and stands
    // beside the others in the XML, and the returned name is what ties the bone to it.
    if (name.empty())
        name = '#' + std::to_string(_unnamed++);
    Draft draft{_armatures.append_child("armature")};
    draft.node.append_attribute("name") = name.c_str();
    if (source.tag() == "looks")
        draft.node.append_child("bone");

    for (const Element& child : source.entries()) {
        if (child.tag() == "bone")
            addBone(draft, child, -1);
        else if (child.tag() == "take")
            addTake(draft, child);
        else if (child.tag() == "look" && source.tag() == "looks")
            addLook(draft, child, 0);
        else
            fail("<" + std::string(child.tag()) + "> does not belong in an armature");
    }
    return name;
}

void Rig::addBone(Draft& draft, const Element& source, int parent) {
    // Taken before any child is read, so a parent's number is lower than its children's. A body
    // holding an arm with a hand, then a leg, gives 0, 1, 2 and 3, with the parents -1, 0, 1 and
    // 0.
    const int index = static_cast<int>(draft.bones.size());
    draft.bones.push_back(source.get("name"));
    const auto at = source.numbers("at", "0 0");
    const auto scale = source.numbers("scale", "1");

    auto bone = draft.node.append_child("bone");
    bone.append_attribute("parent") = parent;
    bone.append_attribute("x") = at.at(0);
    bone.append_attribute("y") = at.at(1);
    // One number serves both axes, as front and back are then the same: "2" doubles both, "2 1"
    // only the width.
    bone.append_attribute("sx") = scale.front();
    bone.append_attribute("sy") = scale.back();
    for (const char* plain : {"name", "turn", "alpha", "z", "blend", "armature"})
        if (source.has(plain))
            bone.append_attribute(plain) = source.get(plain).c_str();
    // The children of a bone are read below as bones, parts and looks, so they are kept out of its
    // own drawing.
    if (source.has("draw"))
        bone.append_attribute("part") = addPart(source, false);

    for (const Element& child : source.entries()) {
        if (child.tag() == "bone")
            addBone(draft, child, index);
        else if (child.tag() == "part")
            bone.append_attribute("part") = addPart(child);
        else if (child.tag() == "look")
            addLook(draft, child, index);
        else if (child.tag() == "looks" || child.tag() == "armature")
            bone.append_attribute("armature") = addArmature(child, {}).c_str();
        else
            fail("<" + std::string(child.tag()) + "> does not belong in a bone");
    }
}

void Rig::addTake(Draft& draft, const Element& source) {
    auto take = draft.take(source.get("name"));
    for (const char* plain : {"length", "loop", "fade"})
        if (source.has(plain))
            take.append_attribute(plain) = source.get(plain).c_str();

    for (const Element& child : source.entries()) {
        if (child.tag() == "event") {
            auto event = take.append_child("event");
            event.append_attribute("at") = child.number("at");
            event.append_attribute("label") = child.text().c_str();
        } else if (child.tag() != "move" && child.tag() != "show") {
            fail("<" + std::string(child.tag()) + "> does not belong in a take");
        } else if (!child.has("bone")) {
            fail("a <" + std::string(child.tag()) + "> names no bone");
        }
        // Each bone named gets its own tracks or show; for a show, `addPart` meets the same
        // drawing again and returns the same number.
        for (const int bone : draft.bonesOf(child)) {
            if (child.tag() == "move")
                addTracks(take, bone, child);
            else
                addShow(take, bone, child.number("at"), addPart(child));
        }
    }
}

void Rig::addLook(Draft& draft, const Element& look, int bone) {
    addShow(draft.take(look.get("take")), bone, 0, addPart(look));
}

int Rig::addPart(const Element& source, bool withChildren) {
    Picture part{
        .origin = source.file().name, .svg = compose(source, withChildren), .scale = _scale, .outlined = _outlined};
    // A look may well be nothing, such as the sleeve of a sleeveless dress.
    if (!hasShapes(part.svg))
        return -1;
    // The number is given out before the part is stored, so a part that was added has to be
    // pushed. The drawing alone is the key, as scale and outline are the same for the whole set.
    const auto [known, added] = _partByKey.try_emplace(fingerprint(part.svg), static_cast<int>(_parts.size()));
    if (added) {
        // The number at the end keeps names apart: "hats#cap" as the third part becomes "cap.2".
        const std::string drawing = split(source.get("draw", source.get("take", "part")), '#').back();
        part.name = drawing + '.' + std::to_string(_parts.size());
        _parts.push_back(std::move(part));
    }
    return known->second;
}

// `ink` is in pixels, the places written here in units of the drawing: with ink at -24 and a scale
// of 2, x is (-24 - 1) / 2 = -12.5.
std::string Rig::xml() const {
    std::ostringstream text;
    text << "<skeleton>\n";
    // The atlas keeps one clear pixel around the ink.
    for (const Picture& part : _parts)
        text << "<part region=\"" << part.name << "\" x=\"" << (part.ink.x - 1) / part.scale << "\" y=\""
             << (part.ink.y - 1) / part.scale << "\"/>\n";
    _armatures.save(text, "", pugi::format_no_declaration);
    text << "</skeleton>\n";
    return text.str();
}

} // namespace bake
