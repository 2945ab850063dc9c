#pragma once

#include "bake/Support.h"

namespace bake {

/// Lists every baked file in `checksums.txt` as "CRC-32 size path", so that the game can tell a damaged folder.
void writeChecksums(const Folders& folders);

} // namespace bake
