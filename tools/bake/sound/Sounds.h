#pragma once

#include "bake/Support.h"

namespace bake {

/// Turns every recipe in the sources' sounds folder into sounds/NAME.wav. docs/sounds.md describes the recipes.
void bakeSounds(const Folders& folders);

} // namespace bake
