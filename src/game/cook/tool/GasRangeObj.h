#pragma once

#include "engine/display/Sprite.h"

#include <array>

namespace game {

class FireAni;

/// The stove that pans and pots stand on, with a burner for each shape of vessel. It takes no touches.
class GasRangeObj : public engine::Sprite {
public:
    enum Burner { CIRCLE, QUADRANGLE, GRIDIRON };

    GasRangeObj();

    /// Shows the range, unlit.
    void init();
    void fire(Burner burner, bool sound = true);
    /// Hides the range and puts it out.
    void destroy();

private:
    void putOut();

    std::array<FireAni*, 3> _flames{};
};

} // namespace game
