#pragma once

#include "bake/Library.h"
#include "bake/Picture.h"

namespace bake {

/// One skeleton set. It collects armatures from their hand-written form, and writes them out in the plain one that
/// `engine::SkeletonData` reads, with every part they show as a picture of the set's atlas.
class Rig {
public:
    void add(const Element& rig);

    [[nodiscard]] std::vector<Picture>& parts() { return _parts; }
    /// Once the parts are rendered.
    [[nodiscard]] std::string xml() const;

private:
    struct Draft;

    std::string addArmature(const Element& source, std::string name);
    void addBone(Draft& draft, const Element& source, int parent);
    void addTake(Draft& draft, const Element& source);
    void addLook(Draft& draft, const Element& look, int bone);
    int addPart(const Element& source, bool withChildren = true);

    pugi::xml_document _armatures;
    std::vector<Picture> _parts;
    std::map<std::string, int> _partByKey;
    float _scale = 1;
    bool _outlined = false;
    int _unnamed = 0;
};

} // namespace bake
