#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

namespace game {

/// What every pop-up is: hidden at first, over a dim layer that takes the touches meant for the game below, and
/// growing about the middle of the stage when it opens. Its own coordinates are those of the stage.
class Popup : public engine::Sprite {
protected:
    explicit Popup(float dimAlpha = 0.7F);

    /// Ends whatever the last opening left pending, shows the pop-up and grows it from half size in 0.3 s.
    void open();
    /// The same without the growing.
    void openAtOnce();
    /// Ends what is pending, shrinks the pop-up to a scale in 0.3 s, hides it and then calls back.
    void shrinkAway(std::function<void()> onHidden = {}, float scale = 0.5F);
    /// Ends what is pending and hides the pop-up.
    void closeAtOnce();

    /// For listeners, calls and tweens that last while the pop-up is open.
    engine::Scope _whileOpen;
};

} // namespace game
