#pragma once

#include "engine/physics/World.h"

struct cpBody;
struct cpConstraint;

namespace engine {

struct Material {
    float friction = 0.8F;
    float elasticity = 0;
};

inline constexpr Material ICE{.friction = 0.05F, .elasticity = 0.3F};

/// A circle, or with three edges or more a regular polygon stretched to two radii.
struct Shape {
    float xRadius = 0;
    float yRadius = 0;
    int edges = 0;

    static constexpr Shape circle(float radius) { return {radius, radius, 0}; }
    static constexpr Shape polygon(float xRadius, float yRadius, int edges) { return {xRadius, yRadius, edges}; }
};

/// A loose piece. It is in its world for as long as it exists, and takes its joint with it when it goes.
class Body {
public:
    struct Make {
        Shape shape;
        Point at;
        float rotation = 0;
        float mass = 1;
        bool turns = true;
        Material material;
    };

    Body(World& world, const Make& make);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    [[nodiscard]] Point position() const;
    void setPosition(Point position);
    [[nodiscard]] float rotation() const;

    /// Ties the centre to a point of the world with a soft joint, or moves that point when it is tied already.
    void pinTo(Point anchor);
    void unpin();
    [[nodiscard]] bool pinned() const { return _joint != nullptr; }

private:
    cpSpace* _space;
    std::unique_ptr<cpBody, void (*)(cpBody*)> _body;
    std::unique_ptr<cpShape, void (*)(cpShape*)> _shape;
    std::unique_ptr<cpConstraint, void (*)(cpConstraint*)> _joint;
};

} // namespace engine
