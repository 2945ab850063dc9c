#pragma once

#include "engine/physics/Material.h"
#include "engine/physics/World.h"

#include <optional>

struct cpBody;
struct cpConstraint;

namespace engine {

/// A circle, or with three edges or more a regular polygon stretched to two radii.
struct Shape {
    float xRadius = 0;
    float yRadius = 0;
    int edges = 0;

    static constexpr Shape circle(float radius) { return {radius, radius, 0}; }
    static constexpr Shape polygon(float xRadius, float yRadius, int edges) { return {xRadius, yRadius, edges}; }
};

/// A loose piece of a world. It may wait outside the world without a shape, ready to be used, and enter it as often as
/// it is needed; when it leaves, or is destroyed, its shape and its joint leave with it.
class Body {
public:
    struct Make {
        Shape shape;
        Point at;
        float rotation = 0;
        /// None to take it from the material's density.
        std::optional<float> mass;
        bool turns = true;
        Material material;
    };

    /// Ready, outside the world.
    explicit Body(World& world);
    /// In the world at once.
    Body(World& world, const Make& make);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    /// Takes a shape and goes into the world, leaving first if it is in it already.
    void enter(const Make& make);
    /// Goes out of the world with its shape and its joint, and waits to enter again.
    void leave();
    [[nodiscard]] bool inWorld() const { return _shape != nullptr; }

    [[nodiscard]] Point position() const;
    void setPosition(Point position);
    [[nodiscard]] float rotation() const;
    [[nodiscard]] float mass() const;
    /// Halts it where it is.
    void stop();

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
