#pragma once

#include "bake/Library.h"

namespace bake {

/// Plain SVG content for what an element draws: the drawing that its `draw` names, then its children. Everything it
/// refers to is written out in it, so its fingerprint changes exactly when its look can.
[[nodiscard]] std::string compose(const Element& element, bool withChildren = true);

/// False for content that is nothing but empty groups.
[[nodiscard]] bool hasShapes(std::string_view svg);

} // namespace bake
