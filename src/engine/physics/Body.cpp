/*
 * Wraps a Chipmunk body that can enter and leave a World repeatedly. The cpBody lasts as long as
 * the object, while enter() makes a new shape for each stay and leave() frees it, so a null shape
 * means outside the world. pinTo() adds a joint to the space's static body, and leave() takes it
 * away again. The space holds plain pointers to all three, so each is removed from it before being
 * freed.
 */
#include "engine/physics/Body.h"

#include "engine/core/Time.h"

#include <chipmunk/chipmunk.h>

#include <numbers>
#include <vector>

namespace engine {

namespace {

/// The share of the way to its anchor that a pinned body still has before it after one tick.
constexpr double JOINT_LAG = 0.6;
/// In points a second: slow enough that a pulled body cannot jump through a wall.
constexpr double JOINT_TOP_SPEED = 1200;
/// In points a second squared.
constexpr double JOINT_TOP_ACCELERATION = 60000;

cpVect vect(Point point) {
    return cpv(point.x, point.y);
}

cpShape* makeShape(cpBody* body, const Shape& shape) {
    // A circle takes its radius from xRadius alone.
    if (shape.edges < 3)
        return cpCircleShapeNew(body, shape.xRadius, cpvzero);
    std::vector<cpVect> corners;
    for (int i = 0; i < shape.edges; ++i) {
        // The first corner lies on the right, so four edges make a diamond, not an upright box.
        const cpVect direction = cpvforangle(2 * std::numbers::pi * i / shape.edges);
        corners.push_back(cpv(direction.x * shape.xRadius, direction.y * shape.yRadius));
    }
    return cpPolyShapeNew(body, shape.edges, corners.data(), cpTransformIdentity, 0);
}

double massOf(const Body::Make& make) {
    if (make.mass)
        return *make.mass;
    // The area is that of the ellipse for polygons too. A WOOD circle of radius 20 weighs 0.001 *
    // pi * 400, about 1.26.
    return make.material.density * std::numbers::pi * make.shape.xRadius * make.shape.yRadius;
}

/// That of the ellipse around the shape.
double momentOf(const Body::Make& make, double mass) {
    // No torque can turn an infinite moment, so the body keeps its rotation.
    if (!make.turns)
        return INFINITY;
    return mass * (make.shape.xRadius * make.shape.xRadius + make.shape.yRadius * make.shape.yRadius) / 4;
}

} // namespace

Body::Body(World& world)
    : _space(world._space.get()), _body(cpBodyNew(1, INFINITY), cpBodyFree), _shape(nullptr, cpShapeFree),
      _joint(nullptr, cpConstraintFree) {}

Body::Body(World& world, const Make& make) : Body(world) {
    enter(make);
}

Body::~Body() {
    leave();
}

void Body::enter(const Make& make) {
    leave();
    const double mass = massOf(make);
    cpBodySetMass(_body.get(), mass);
    cpBodySetMoment(_body.get(), momentOf(make, mass));
    cpBodySetPosition(_body.get(), vect(make.at));
    cpBodySetAngle(_body.get(), make.rotation);
    // The cpBody is reused, so speed and spin from an earlier stay must be cleared.
    cpBodySetVelocity(_body.get(), cpvzero);
    cpBodySetAngularVelocity(_body.get(), 0);
    _shape.reset(makeShape(_body.get(), make.shape));
    cpShapeSetFriction(_shape.get(), make.material.friction);
    cpShapeSetElasticity(_shape.get(), make.material.elasticity);
    cpSpaceAddBody(_space, _body.get());
    cpSpaceAddShape(_space, _shape.get());
}

void Body::leave() {
    if (!_shape)
        return;
    unpin();
    cpSpaceRemoveShape(_space, _shape.get());
    _shape.reset();
    cpSpaceRemoveBody(_space, _body.get());
}

Point Body::position() const {
    const cpVect at = cpBodyGetPosition(_body.get());
    return {static_cast<float>(at.x), static_cast<float>(at.y)};
}

void Body::setPosition(Point position) {
    cpBodySetPosition(_body.get(), vect(position));
    // Chipmunk's collision index does not notice a body that is placed by hand. Outside the world
    // there is no shape to index, and enter() sets the position anew.
    if (inWorld())
        cpSpaceReindexShapesForBody(_space, _body.get());
}

float Body::rotation() const {
    return static_cast<float>(cpBodyGetAngle(_body.get()));
}

float Body::mass() const {
    return static_cast<float>(cpBodyGetMass(_body.get()));
}

void Body::stop() {
    cpBodySetVelocity(_body.get(), cpvzero);
    cpBodySetAngularVelocity(_body.get(), 0);
}

void Body::pinTo(Point anchor) {
    if (!inWorld())
        return;
    if (_joint) {
        cpPivotJointSetAnchorA(_joint.get(), vect(anchor));
        return;
    }
    _joint.reset(cpPivotJointNew2(cpSpaceGetStaticBody(_space), _body.get(), vect(anchor), cpvzero));
    // Chipmunk counts the error left after a whole second, hence the power. A body 100 points off
    // is 60 off after one tick and 36 after two, within the limits below.
    cpConstraintSetErrorBias(_joint.get(), std::pow(JOINT_LAG, TICKS_PER_SECOND));
    cpConstraintSetMaxBias(_joint.get(), JOINT_TOP_SPEED);
    // Scaled by mass, so light and heavy bodies are pulled with the same top acceleration. The
    // mass cannot go stale, as enter() drops the joint before changing it.
    cpConstraintSetMaxForce(_joint.get(), JOINT_TOP_ACCELERATION * cpBodyGetMass(_body.get()));
    cpSpaceAddConstraint(_space, _joint.get());
}

void Body::unpin() {
    if (_joint)
        cpSpaceRemoveConstraint(_space, _joint.get());
    _joint.reset();
}

} // namespace engine
