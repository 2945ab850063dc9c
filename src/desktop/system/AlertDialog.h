#pragma once

#include "desktop/system/Modal.h"
#include "engine/device/Device.h"

namespace desktop {

/// The device's alert: a title, a message and a row of buttons on a panel that is as high as they need.
class AlertDialog : public Modal {
public:
    explicit AlertDialog(const engine::Alert& alert);

private:
    void addButtons(engine::Sprite& panel, const std::vector<engine::Alert::Choice>& choices, float top);
};

} // namespace desktop
