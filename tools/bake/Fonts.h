#pragma once

#include "bake/Support.h"

namespace bake {

/// Copies the game's faces into the output's fonts/.
void copyFonts(const Folders& folders);

struct Lettering {
    std::string family;
    float width = 0; ///< At a size of 1.
};

/// The face that has every letter of a label, and how wide the label is in it.
[[nodiscard]] Lettering letteringOf(const std::string& text);

} // namespace bake
