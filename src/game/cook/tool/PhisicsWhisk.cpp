#include "game/cook/tool/PhisicsWhisk.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"

namespace game {

using namespace engine;

namespace {

constexpr float BLOCK_SIZE = 50;
constexpr float PADDLE_SIZE = 25;
constexpr Rect TOASTER_FIELD{105, 400, 270, 190};
constexpr Rect GRILL_FIELD{55, 380, 370, 210};

} // namespace

PhisicsWhisk::PhisicsWhisk(Walls walls) : _world({.drag = 7}) {
    const Rect field = walls == TOOL_TOASTER ? TOASTER_FIELD : GRILL_FIELD;
    _world.addWall(Rect{field.x, field.y - BLOCK_SIZE, field.width, BLOCK_SIZE});
    _world.addWall(Rect{field.x - BLOCK_SIZE, field.y, BLOCK_SIZE, field.height});
    _world.addWall(Rect{field.right(), field.y, BLOCK_SIZE, field.height});
    _world.addWall(Rect{field.x, field.bottom(), field.width, BLOCK_SIZE});
}

void PhisicsWhisk::init(DisplayObject& graphic, const Piece& piece) {
    if (_pieces.size() == MAX_PIECES)
        dropOldest();
    Random& random = runtime().random();
    const Body::Make make{.shape = piece.shape,
                          .at = piece.at + Point{random.between(0, 5), random.between(0, 5)},
                          .rotation = radians(random.between(0, 360)),
                          .mass = piece.mass,
                          .turns = piece.allowRotation};
    _pieces.emplace_back(_world, make, graphic).placeGraphic();
    graphic.setVisible(true);
    if (_stepping.idle())
        _stepping.eachFrame([this] { step(); });
}

void PhisicsWhisk::act(TouchPhase phase, Point at) {
    if (phase == TouchPhase::Began)
        _paddle.emplace(_world, Body::Make{.shape = Shape::circle(PADDLE_SIZE), .at = at, .mass = 100}).pinTo(at);
    else if (_paddle && phase == TouchPhase::Ended)
        _paddle->unpin();
    else if (_paddle && _paddle->pinned())
        _paddle->pinTo(at);
}

void PhisicsWhisk::destroy() {
    _stepping.clear();
    _paddle.reset();
    while (!_pieces.empty())
        dropOldest();
}

void PhisicsWhisk::dropOldest() {
    _pieces.front().graphic->setVisible(false);
    _pieces.pop_front();
}

void PhisicsWhisk::step() {
    _world.step();
    for (const Loose& piece : _pieces)
        piece.placeGraphic();
}

void PhisicsWhisk::Loose::placeGraphic() const {
    graphic->setPosition(body.position());
    graphic->setRotation(body.rotation());
}

} // namespace game
