#pragma once

#include "engine/Runtime.h"
#include "engine/core/Scope.h"
#include "engine/display/Quad.h"

namespace game {

/// The black cover behind which the cook screen changes its scene. While it is shown it takes every touch.
class ChangeAni : public engine::Quad {
public:
    static constexpr engine::Seconds TIME = 0.5s;

    ChangeAni() : Quad(engine::STAGE_SIZE, engine::BLACK) { setVisible(false); }

    void init() {
        setVisible(true);
        _scope.after(TIME, [this] { setVisible(false); });
    }

private:
    engine::Scope _scope;
};

} // namespace game
