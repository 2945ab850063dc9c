#pragma once

#include "desktop/system/Modal.h"
#include "engine/device/Device.h"

#include <string_view>

namespace desktop {

/// The device's alert, drawn as the game's own messages are: a title, a message and a row of buttons on the iced
/// biscuit. The choice that agrees is green wherever it stands.
class AlertDialog : public Modal {
public:
    explicit AlertDialog(const engine::Alert& alert);

private:
    void addButtons(engine::Sprite& panel, const std::vector<engine::Alert::Choice>& choices, float top);
};

/// A path set for an alert's message: on lines that each fit its width, broken only after a slash and never after the
/// one that starts it, so that the lines read as the path.
std::string pathLines(std::string_view path);

} // namespace desktop
