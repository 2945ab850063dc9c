/*
 * Lets cut pieces push each other about between four walls around the stage. Each piece pairs a
 * physics body with a picture, and `step` copies the bodies' places and turns to the pictures
 * every frame.
 */
#include "game/cook/cut/PhisicsCut.h"

#include "engine/Runtime.h"
#include "game/util/Layout.h"
#include "game/util/ZarnUtil.h"

namespace game {

using namespace engine;

namespace {

constexpr float BLOCK_SIZE = 16;
constexpr std::size_t POOL_SIZE = 36;

} // namespace

PhisicsCut::PhisicsCut() : _world({.drag = 100}) {
    const auto [width, height] = STAGE_SIZE;
    for (const Rect wall : {Rect{0, -BLOCK_SIZE, width, BLOCK_SIZE}, Rect{-BLOCK_SIZE, 0, BLOCK_SIZE, height},
                            Rect{width, 0, BLOCK_SIZE, height}, Rect{0, height, width, BLOCK_SIZE}})
        _world.addWall(wall);
    setTouchable(false);
}

void PhisicsCut::init(const Texture& picture, float radius, Point at) {
    // The clearing of `_pinning` below cancels the previous piece's timer, so that piece would
    // stay pinned if it weren't freed here.
    if (!_pieces.empty())
        _pieces.back().body->unpin();
    if (_pieces.size() == POOL_SIZE) {
        // The picture belongs to the display list, so dropping the piece alone would leave it on
        // the stage, no longer moving.
        _pieces.front().picture->removeFromParent();
        _pieces.pop_front();
    }

    at += Point{dice().between(0, 5), dice().between(0, 10)};
    _pieces.push_back({std::make_unique<Body>(_world, Body::Make{.shape = Shape::polygon(radius, radius, 6), .at = at}),
                       addCentred(*this, at, picture)});
    _pieces.back().body->pinTo(at);
    _pinning.clear();
    _pinning.after(0.1s, [this] { _pieces.back().body->unpin(); });
    // A second subscription would step the world twice a frame.
    if (_stepping.idle())
        _stepping.eachFrame([this] { step(); });
}

void PhisicsCut::destroy() {
    _pinning.clear();
    _stepping.clear();
    _pieces.clear();
    removeChildren();
}

void PhisicsCut::step() {
    _world.step();
    for (const Piece& piece : _pieces) {
        piece.picture->setPosition(piece.body->position());
        piece.picture->setRotation(piece.body->rotation());
    }
}

} // namespace game
