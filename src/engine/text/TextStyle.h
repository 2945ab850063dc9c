#pragma once

#include "engine/core/Colour.h"

namespace engine {

/// Both faces can write Korean, English and Japanese; they differ in which font is tried first.
enum class Face {
    Verdana, ///< The game's own round face.
    Device,  ///< The device's default, which Japanese texts ask for.
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// What gives way when a text and its box disagree.
enum class Fit {
    Wrap,     ///< Lines break at the box's width, and spill over its top or bottom if they must.
    Shrink,   ///< The letters get smaller until the wrapped text fits.
    GrowTall, ///< The box takes the height of the wrapped text.
    GrowWide, ///< The box takes the width and height of the unwrapped text.
};

/// How a text looks. Measures are points.
struct TextStyle {
    Face face = Face::Verdana;
    float size = 12;
    Colour colour = BLACK;
    bool bold = false;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Centre;
    Fit fit = Fit::Wrap;
    float outline = 0; ///< How far the outline reaches beyond the letters.
    Colour outlineColour = BLACK;
};

} // namespace engine
