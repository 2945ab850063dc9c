/*
 * Keeps a physics world and the pictures of its pieces in step. Adding a picture takes a body from
 * a fixed ring, puts it into the world and starts the stepping; each frame then steps the world,
 * pulls strays back into the field and copies the bodies' places to the pictures. The piece list
 * runs from oldest to newest, in the order in which the ring hands bodies out.
 */
#include "game/cook/tool/PhisicsWhisk.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr float BLOCK_SIZE = 50;
constexpr float PADDLE_MASS = 100;

std::vector<Point> corners(const Rect& block) {
    return {block.topLeft(), {block.right(), block.y}, {block.right(), block.bottom()}, {block.x, block.bottom()}};
}

/// Four blocks that close a field.
std::vector<std::vector<Point>> around(const Rect& field) {
    // Each block lies just outside one edge. For a field from x 105 to 375, the right block covers
    // 375 to 425.
    return {corners({field.x, field.y - BLOCK_SIZE, field.width, BLOCK_SIZE}),
            corners({field.x - BLOCK_SIZE, field.y, BLOCK_SIZE, field.height}),
            corners({field.right(), field.y, BLOCK_SIZE, field.height}),
            corners({field.x, field.bottom(), field.width, BLOCK_SIZE})};
}

Body::Make made(const PhisicsWhisk::Piece& piece, Point at, float rotation) {
    return {.shape = piece.shape,
            .at = at,
            .rotation = rotation,
            .mass = piece.mass,
            .turns = piece.allowRotation,
            .material = piece.material};
}

} // namespace

PhisicsWhisk::Layout PhisicsWhisk::layout(Walls walls) {
    const Rect field = walls == TOOL_TOASTER ? Rect{105, 400, 270, 190} : Rect{55, 380, 370, 210};
    return {.walls = around(field), .field = field, .drag = 7, .paddle = true};
}

PhisicsWhisk::PhisicsWhisk(Layout layout)
    : _layout(std::move(layout)), _world({.gravity = _layout.gravity, .drag = _layout.drag}) {
    for (const auto& wall : _layout.walls)
        _world.addWall(wall);
    // A list keeps each body's address while addBody reorders it, which the pointers in _pieces
    // rely on.
    for (std::size_t i = 0; i < _layout.bodies; ++i)
        _ready.emplace_back(_world);
    // The paddle rests at the origin, outside every vessel, until the first touch.
    if (_layout.paddle)
        _paddle.emplace(_world, Body::Make{.shape = Shape::circle(PADDLE_SIZE), .mass = PADDLE_MASS});
}

void PhisicsWhisk::init(DisplayObject& graphic, const Piece& piece) {
    Random& random = runtime().random();
    const Point at = piece.at + Point{random.between(0, 5), random.between(0, 5)};
    addBody(graphic, made(piece, at, radians(random.between(0, 360))));
}

void PhisicsWhisk::add(DisplayObject& graphic, const Piece& piece) {
    addBody(graphic, made(piece, piece.at, 0));
}

void PhisicsWhisk::act(TouchPhase phase, Point at) {
    if (!_paddle)
        return;
    // Began puts the paddle into the space and pins it, and a move without a pin is ignored. Ended
    // only unpins: the paddle stays in the space until destroy.
    if (phase == TouchPhase::Began) {
        _paddle->enter({.shape = Shape::circle(PADDLE_SIZE), .at = at, .mass = PADDLE_MASS});
        _paddle->pinTo(at);
    } else if (phase == TouchPhase::Ended) {
        _paddle->unpin();
    } else if (_paddle->pinned()) {
        _paddle->pinTo(at);
    }
}

void PhisicsWhisk::destroy() {
    _stepping.clear();
    if (_paddle)
        _paddle->leave();
    while (!_pieces.empty())
        dropOldest();
}

void PhisicsWhisk::run() {
    // Without this check each added piece would register another step per frame, and the world
    // would run faster.
    if (!running())
        _stepping.eachFrame([this] { step(); });
}

void PhisicsWhisk::shift(Point offset) {
    _wallsOffset += offset;
    _world.setWallsOffset(_wallsOffset);
    // Only bodies move here. The pictures catch up at the next step, so in a frozen space the
    // caller must move them.
    for (const Loose& piece : _pieces)
        piece.body->setPosition(piece.body->position() + offset);
}

PhisicsWhisk::Places PhisicsWhisk::places() const {
    Places places{.walls = _wallsOffset};
    for (const Loose& piece : _pieces)
        places.pieces.push_back(piece.body->position());
    return places;
}

void PhisicsWhisk::restore(const Places& places) {
    _wallsOffset = places.walls;
    _world.setWallsOffset(_wallsOffset);
    auto at = places.pieces.begin();
    // Places go back by list order, not by body, so they fit only while no piece has been dropped
    // since. Later pieces stay where they are, and rotation is not restored.
    for (const Loose& piece : _pieces)
        if (at != places.pieces.end())
            piece.body->setPosition(*at++);
}

void PhisicsWhisk::addBody(DisplayObject& graphic, const Body::Make& make) {
    Body& body = _ready.front();
    // The body taken goes to the back, so the front is the one handed out longest ago. With 20
    // bodies, the 21st piece takes over the first one's body, and the first picture is hidden.
    _ready.splice(_ready.end(), _ready, _ready.begin());
    if (body.inWorld())
        drop(body);
    body.enter(make);
    // The shared pointer keeps the picture alive while its piece is loose. The picture must itself
    // be owned by a shared pointer, or this throws.
    _pieces.push_back({&body, graphic.shared_from_this()});
    place(_pieces.back());
    graphic.setVisible(true);
    run();
}

void PhisicsWhisk::drop(Body& body) {
    // The body must belong to a listed piece, since the result is used unchecked.
    const auto piece = std::ranges::find(_pieces, &body, &Loose::body);
    piece->graphic->setVisible(false);
    _pieces.erase(piece);
    body.leave();
}

void PhisicsWhisk::dropOldest() {
    drop(*_pieces.front().body);
}

void PhisicsWhisk::step() {
    _world.step();
    for (const Loose& piece : _pieces) {
        keepInside(*piece.body);
        place(piece);
    }
}

void PhisicsWhisk::keepInside(Body& body) const {
    const Rect field{_layout.field.x + _wallsOffset.x, _layout.field.y + _wallsOffset.y, _layout.field.width,
                     _layout.field.height};
    const Point at = body.position();
    // The field moves with the walls and limits the centre, not the edge. With a right edge at
    // 375, a centre pushed to 380 returns to 375 and is stopped, so that its speed does not carry
    // it out again.
    const Point inside{std::clamp(at.x, field.x, field.right()), std::clamp(at.y, field.y, field.bottom())};
    if (inside == at)
        return;
    body.setPosition(inside);
    body.stop();
}

void PhisicsWhisk::place(const Loose& piece) const {
    // Subtracting the origin turns a place in the space into one in the picture's parent: with an
    // origin of (285, 492), a body at (350, 442) is drawn at (65, -50).
    piece.graphic->setPosition(piece.body->position() - _layout.origin);
    piece.graphic->setRotation(piece.body->rotation());
}

} // namespace game
