#pragma once

#include "engine/display/Sprite.h"

namespace game {

/// One of the six screens. It is made once, hidden, and then entered and left any number of times.
class InScreen : public engine::Sprite {
public:
    InScreen() { setVisible(false); }

    /// Fills, shows and starts the screen.
    virtual void initialize() = 0;
    /// Hides it and ends whatever it has pending.
    virtual void disposeTemporarily() = 0;
};

} // namespace game
