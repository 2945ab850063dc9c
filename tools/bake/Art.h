#pragma once

#include "bake/Support.h"

namespace bake {

/// Renders everything that the manifests ask for into atlases/, rigs/ and single pictures, with contact sheets.
void bakeArt(const Folders& folders);

} // namespace bake
