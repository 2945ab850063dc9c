#include "game/cook/tool/PhisicsIce.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr std::size_t POOL = 5;

/// The two sides narrow from 120 points at the rim to 80 at the bottom, 170 points down.
PhisicsWhisk::Layout cup() {
    const auto inCup = [](std::vector<Point> corners) {
        for (Point& corner : corners)
            corner += PhisicsIce::WALL;
        return corners;
    };
    return {.walls = {inCup({{15, 0}, {15, 170}, {35, 170}}), inCup({{135, 0}, {115, 170}, {135, 170}}),
                      inCup({{10, 170}, {140, 170}, {140, 200}, {10, 200}})},
            // Cubes fall in from above the rim, and never through a side or the bottom.
            .field = {PhisicsIce::WALL.x + 15, PhisicsIce::WALL.y - 400, 120, 570},
            .gravity = {0, PhisicsIce::GRAVITY},
            .bodies = POOL,
            .origin = PhisicsIce::WALL};
}

} // namespace

PhisicsIce::PhisicsIce() : _phisics(std::in_place, cup()) {
    for (std::size_t i = 0; i < POOL; ++i)
        _cubes.push_back(untouchable(Sprite::add<Image>(Texture{})));
    for (Image* cube : _cubes)
        cube->setVisible(false);
    setTouchable(false);
    setVisible(false);
}

void PhisicsIce::init() {
    _posArr.reset();
    // A space that has held cubes before settles the same drops a little otherwise, so each run has a new one.
    _phisics.emplace(cup());
    _phisics->run();
}

void PhisicsIce::add(const Texture& texture) {
    setVisible(true);
    // Each cube lies over the ones before it, and turns about its own middle however the last run left it.
    Image& cube = *_cubes[_next++ % POOL];
    bringToFront(cube);
    cube.setTexture(texture);
    cube.centrePivot();
    const float r = runtime().random().between(0, 5);
    _phisics->add(cube,
                  {.shape = Shape::circle(BLOCK_SIZE / 2), .at = WALL + Point{65 + r, -BLOCK_SIZE}, .material = ICE});
}

void PhisicsIce::move(Point offset) {
    if (_phisics->running()) {
        _posArr = _phisics->places();
        _phisics->freeze();
    }
    _phisics->shift(offset);
}

void PhisicsIce::restore() {
    if (_posArr)
        _phisics->restore(*_posArr);
}

void PhisicsIce::destroy() {
    setVisible(false);
    _phisics->destroy();
}

} // namespace game
