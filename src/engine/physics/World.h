#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <span>
#include <vector>

struct cpShape;
struct cpSpace;

namespace engine {

/// A flat world in which `Body` objects slide, fall and push each other between fixed walls. It works in points and
/// moves only when it is stepped. It must outlive its bodies, so declare it before them.
class World {
public:
    struct Forces {
        Point gravity;  ///< In points a second squared.
        float drag = 0; ///< Speed and spin fall to 1/e of themselves in 1/drag seconds.
    };

    explicit World(Forces forces);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// A convex polygon.
    void addWall(std::span<const Point> corners);
    void addWall(const Rect& block);

    /// Moves every wall together, by so much from where it was built.
    void setWallsOffset(Point offset);

    /// Advances by one tick.
    void step();
    /// The bodies in it, walls aside.
    [[nodiscard]] std::size_t bodies() const;

private:
    friend class Body;

    std::unique_ptr<cpSpace, void (*)(cpSpace*)> _space;
    std::vector<std::unique_ptr<cpShape, void (*)(cpShape*)>> _walls;
};

} // namespace engine
