#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Body.h"

#include <deque>

namespace game {

/// The layer in which cut pieces land. Each new piece holds its ground for a moment and so shoves the older ones
/// aside; they soon come to rest, and never leave the stage.
class PhisicsCut : public engine::Sprite {
public:
    PhisicsCut();

    /// Adds a piece. When the pool is full, the oldest makes room.
    void init(const engine::Texture& picture, float radius, engine::Point at);
    void destroy();

private:
    struct Piece {
        std::unique_ptr<engine::Body> body;
        engine::Image* picture;
    };

    void step();

    engine::World _world;
    std::deque<Piece> _pieces;
    engine::Scope _pinning;
    engine::Scope _stepping;
};

} // namespace game
