#pragma once

#include "engine/core/Scope.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Touch.h"
#include "engine/physics/Body.h"

#include <array>
#include <list>

namespace game {

/// The loose pieces of food that lie in a vessel: in the grill, the square pan, the cup of ice. It moves the pictures
/// that it is given and has none of its own. Its bodies are made once and handed out in turn, and the one that has
/// waited longest makes room when all are in use. Where the vessel has a paddle, the paddle follows the finger on a
/// soft joint and pushes the pieces about. However hard they are pushed, they stay inside the vessel.
class PhisicsWhisk {
public:
    /// The vessels whose walls it knows.
    enum Walls { TOOL_TOASTER = 1, TOOL_GRILL = 3 };

    /// How a vessel holds its pieces. Places are in the space, which is the vessel's own.
    struct Layout {
        std::vector<std::vector<engine::Point>> walls;
        /// Where the pieces' centres must stay.
        engine::Rect field;
        engine::Point gravity;
        float drag = 0;
        std::size_t bodies = 20;
        bool paddle = false;
        /// The space's place in the pictures' parent.
        engine::Point origin;
    };

    struct Piece {
        engine::Shape shape;
        engine::Point at;
        std::optional<float> mass;
        bool allowRotation = true;
        engine::Material material;
    };

    static constexpr float PADDLE_SIZE = 25;

    [[nodiscard]] static Layout layout(Walls walls);

    explicit PhisicsWhisk(Walls walls) : PhisicsWhisk(layout(walls)) {}
    explicit PhisicsWhisk(Layout layout);

    /// Shows the picture as one more piece, within 5 points right of and below the place and turned at random, and sets
    /// the space going.
    void init(engine::DisplayObject& graphic, const Piece& piece);
    /// The same, exactly at the place and upright.
    void add(engine::DisplayObject& graphic, const Piece& piece);
    /// Drives the paddle to where its picture is.
    void act(engine::TouchPhase phase, engine::Point at = {});
    /// Takes the paddle and the pieces out, hides their pictures and stops the space.
    void destroy();

    /// Steps the space once a frame from now on, with or without pieces.
    void run();
    /// Holds every piece where it is until the next `run`.
    void freeze() { _stepping.clear(); }
    [[nodiscard]] bool running() const { return !_stepping.idle(); }
    /// Moves the walls and every piece by so much, without stepping.
    void shift(engine::Point offset);
    /// Where the walls and the pieces are, to be put back by `restore`.
    struct Places {
        engine::Point walls;
        std::vector<engine::Point> pieces;
    };
    [[nodiscard]] Places places() const;
    void restore(const Places& places);

    [[nodiscard]] std::size_t pieces() const { return _pieces.size(); }
    /// The bodies that are in the space, the paddle among them.
    [[nodiscard]] std::size_t bodiesInSpace() const { return _world.bodies(); }

private:
    struct Loose {
        engine::Body* body;
        std::shared_ptr<engine::DisplayObject> graphic;
    };

    void addBody(engine::DisplayObject& graphic, const engine::Body::Make& make);
    void drop(engine::Body& body);
    void dropOldest();
    void step();
    void keepInside(engine::Body& body) const;
    void place(const Loose& piece) const;

    Layout _layout;
    engine::World _world;
    std::list<engine::Body> _ready;
    std::list<Loose> _pieces;
    std::optional<engine::Body> _paddle;
    engine::Point _wallsOffset;
    engine::Scope _stepping;
};

} // namespace game
