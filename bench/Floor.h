#pragma once

#include "engine/render/DrawList.h"

namespace engine {
class Renderer;
}

namespace bench {

/// The least that a frame can cost: one textured quad over the whole screen.
class Floor {
public:
    static constexpr engine::Size SIZE{480, 800};

    Floor();

    /// Returns when the driver has finished.
    void draw(engine::Renderer& renderer) const;

private:
    engine::DrawList _list;
};

} // namespace bench
