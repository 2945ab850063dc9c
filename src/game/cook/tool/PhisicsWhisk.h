#pragma once

#include "engine/core/Scope.h"
#include "engine/display/DisplayObject.h"
#include "engine/physics/Body.h"

#include <list>

namespace game {

/// Loose pieces of food that lie in a vessel and are pushed about by a heavy paddle, which follows the finger on a
/// soft joint. It moves the pictures that it is given and has none of its own; its places are the vessel's.
class PhisicsWhisk {
public:
    enum Walls { TOOL_TOASTER, TOOL_GRILL };

    struct Piece {
        engine::Shape shape;
        engine::Point at;
        float mass = 1;
        bool allowRotation = true;
    };

    /// One piece more takes the place of the oldest.
    static constexpr std::size_t MAX_PIECES = 20;

    explicit PhisicsWhisk(Walls walls);

    /// Shows the picture as one more piece, near the place and turned at random, and sets the world going.
    void init(engine::DisplayObject& graphic, const Piece& piece);
    /// Drives the paddle to where its picture is.
    void act(engine::TouchPhase phase, engine::Point at = {});
    /// Takes the paddle and the pieces out, hides their pictures and stops the world.
    void destroy();

private:
    struct Loose {
        Loose(engine::World& world, const engine::Body::Make& make, engine::DisplayObject& picture)
            : body(world, make), graphic(picture.shared_from_this()) {}

        void placeGraphic() const;

        engine::Body body;
        std::shared_ptr<engine::DisplayObject> graphic;
    };

    void dropOldest();
    void step();

    engine::World _world;
    std::list<Loose> _pieces;
    std::optional<engine::Body> _paddle;
    engine::Scope _stepping;
};

} // namespace game
