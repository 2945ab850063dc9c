/*
 * Owns a Chipmunk space and the fixed walls in it. Walls hang on the space's static body, so
 * moving that one body moves them all. Body objects add and remove themselves through the same
 * space, and step() moves everything on by a fixed tick.
 */
#include "engine/physics/World.h"

#include "engine/core/Hush.h"
#include "engine/core/Time.h"

#include <chipmunk/chipmunk.h>

#include <array>
#include <unistd.h>

namespace engine {

namespace {

/// The physics library greets standard output when it makes its first space.
cpSpace* newSpace() {
    const Hush hush{STDOUT_FILENO};
    return cpSpaceNew();
}

} // namespace

World::World(Forces forces) : _space(newSpace(), cpSpaceFree) {
    cpSpaceSetGravity(_space.get(), cpv(forces.gravity.x, forces.gravity.y));
    // Chipmunk takes the share of speed kept after one second: a drag of 1 keeps about 0.37, and 0
    // keeps everything.
    cpSpaceSetDamping(_space.get(), std::exp(-static_cast<double>(forces.drag)));
}

World::~World() {
    // The walls are freed before the space, which must not be left pointing at them.
    for (const auto& wall : _walls)
        cpSpaceRemoveShape(_space.get(), wall.get());
}

void World::addWall(std::span<const Point> corners) {
    std::vector<cpVect> vertices;
    for (const Point corner : corners)
        vertices.push_back(cpv(corner.x, corner.y));
    cpShape* wall = cpPolyShapeNew(cpSpaceGetStaticBody(_space.get()), static_cast<int>(vertices.size()),
                                   vertices.data(), cpTransformIdentity, 0);
    _walls.emplace_back(wall, cpShapeFree);
    // Two materials multiply, so a wall of ones leaves the contact to the body's own.
    cpShapeSetFriction(wall, 1);
    cpShapeSetElasticity(wall, 1);
    cpSpaceAddShape(_space.get(), wall);
}

void World::addWall(const Rect& block) {
    addWall(std::array{block.topLeft(), Point{block.right(), block.y}, Point{block.right(), block.bottom()},
                       Point{block.x, block.bottom()}});
}

void World::setWallsOffset(Point offset) {
    cpBodySetPosition(cpSpaceGetStaticBody(_space.get()), cpv(offset.x, offset.y));
    // Stepping does not refresh static shapes, so without this bodies would still collide with the
    // walls' old places.
    cpSpaceReindexStatic(_space.get());
}

std::size_t World::bodies() const {
    std::size_t count = 0;
    // The space's own static body is not visited, so an empty world gives 0.
    cpSpaceEachBody(
        _space.get(), [](cpBody* /*body*/, void* data) { ++*static_cast<std::size_t*>(data); }, &count);
    return count;
}

void World::step() {
    cpSpaceStep(_space.get(), TICK.count());
}

} // namespace engine
