/*
 * Steps small simulated worlds a fixed number of ticks and checks where the bodies end up: a
 * pinned piece shoving an overlapping one, a pinned paddle sweeping a loose piece along, and a
 * circle coming to rest on a wall.
 */
#include "engine/physics/Body.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void run(World& world, int ticks) {
    for (int i = 0; i < ticks; ++i)
        world.step();
}

TEST(World, APinnedPieceStaysAndPushesAnOverlappingOneAside) {
    World world({.drag = 100});
    const Body older(world, {.shape = Shape::polygon(30, 30, 6), .at = {100, 100}});
    Body newer(world, {.shape = Shape::polygon(30, 30, 6), .at = {130, 103}});
    newer.pinTo(newer.position());
    run(world, 90);
    EXPECT_NEAR(newer.position().x, 130, 1);
    EXPECT_GT((newer.position() - older.position()).length(), 50);
}

TEST(World, APaddleFollowsItsAnchorAndDragStopsWhatItShoved) {
    World world({.drag = 7});
    Body paddle(world, {.shape = Shape::circle(25), .mass = 100});
    const Body piece(world, {.shape = Shape::circle(20), .at = {100, 0}});
    paddle.pinTo({0, 0});
    paddle.pinTo({200, 0});
    run(world, 120);
    const float rest = piece.position().x;
    run(world, 60);
    EXPECT_NEAR(paddle.position().x, 200, 1);
    // With the paddle at 200 and the two circles just touching, the piece's centre would be at 200
    // + 25 + 20 = 245.
    EXPECT_GT(rest, 240);
    EXPECT_NEAR(piece.position().x, rest, 0.1);
}

TEST(World, IceFallsAndSettlesOnAWall) {
    World world({.gravity = {0, 2000}});
    world.addWall(Rect{-100, 200, 200, 30});
    const Body cube(world, {.shape = Shape::circle(25), .material = ICE});
    run(world, 180);
    // The wall's top edge is at 200; less the circle's radius of 25, that leaves 175.
    EXPECT_NEAR(cube.position().y, 175, 1);
}

} // namespace
} // namespace engine
