#pragma once

#include "engine/display/Sprite.h"

namespace game {

class FireAni;

/// The small one-burner range that the rice pot stands on. It takes no touches.
class GasRangeObjS : public engine::Sprite {
public:
    GasRangeObjS();

    /// Shows it, unlit.
    void init();
    void fire(bool sound = true);
    /// Puts the flame out, and leaves the range on show.
    void turnoff();
    void destroy();

private:
    FireAni* _flame;
};

} // namespace game
