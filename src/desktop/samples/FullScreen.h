#pragma once

#include "desktop/system/Modal.h"
#include "engine/HostPort.h"
#include "game/base/Text.h"

namespace desktop {

/// A sample that takes the whole screen, as another application does on a phone: the game is inactive until its close
/// button or the back key ends it.
class FullScreen : public Modal {
public:
    FullScreen(std::string_view backdrop, const game::Text& title, std::function<void()> onClosed = {});

    void onBackKey() override { finish(); }

protected:
    /// Destroys the sample.
    void finish();

private:
    std::shared_ptr<void> _interruption = engine::runtime().host().interrupt();
    std::function<void()> _onClosed;
};

} // namespace desktop
