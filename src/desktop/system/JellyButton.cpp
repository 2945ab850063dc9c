/*
 * Paints a plate as the button's face and lays its label over it, inside a margin.
 */
#include "desktop/system/JellyButton.h"

#include "engine/text/TextField.h"

namespace desktop {

using namespace engine;

JellyButton::JellyButton(const Plate& plate, Size size, std::string_view label) : Button(plate.paint(size)) {
    constexpr Point MARGIN{14, 6};
    const TextStyle style{
        .size = 22, .colour = WHITE, .bold = true, .fit = Fit::Shrink, .outline = 2.5F, .outlineColour = COCOA};
    // The lip is taken off the height to keep the words on the face: a button of 136 by 58 with a
    // lip of 6 leaves them 108 by 40.
    add<TextField>(Size{size.width - 2 * MARGIN.x, size.height - plate.lipHeight - 2 * MARGIN.y}, label, style)
        ->setPosition(MARGIN);
}

} // namespace desktop
