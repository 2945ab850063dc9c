#pragma once

#include "desktop/system/Plate.h"
#include "engine/display/Button.h"

namespace desktop {

/// A button of the device's own, with a written label.
class JellyButton : public engine::Button {
public:
    JellyButton(const Plate& plate, engine::Size size, std::string_view label);
};

} // namespace desktop
