#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game {

/// The two things that cover the whole game and take its touches: the loading picture of a screen change, and above
/// it the busy indicator of a request.
class Curtains : public engine::Sprite {
public:
    Curtains();

    /// For 1.3 s, opaque from 0.15 s to 1.2 s. It stops every sound and plays its own.
    void showInterload();
    /// On or off, not counted.
    void setBusy(bool busy);

private:
    engine::Sprite* _interLoad;
    engine::Sprite* _busy;
    engine::Image* _arrow;
    engine::Scope _loading;
    engine::Scope _turning;
};

} // namespace game
