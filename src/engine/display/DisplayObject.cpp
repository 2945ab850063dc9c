/*
 * Holds the geometry, hit testing and drawing that display objects share. Questions about the
 * stage, visibility and the stage matrix climb the parent pointers. Drawing and touches go down
 * instead: stamp joins the parent's state with the object's own before calling draw, and hitTest
 * undoes the object's matrix before calling pick.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Stage.h"
#include "engine/render/Filter.h"
#include "engine/render/Painter.h"

#include <utility>

namespace engine {

DisplayObject::~DisplayObject() {
    stopAnimations();
}

void DisplayObject::animate(std::shared_ptr<Animation> animation) {
    // Finished animations are dropped only here, so the list may hold some until the next one is
    // added.
    std::erase_if(_animations, [](const auto& kept) { return kept->over(); });
    _animations.push_back(std::move(animation));
}

void DisplayObject::stopAnimations() {
    // The list is emptied before the first stop, so a stop that reaches back to this object's
    // animations cannot upset the loop.
    for (const auto& animation : std::exchange(_animations, {}))
        animation->stop();
}

void DisplayObject::centreAt(Point position) {
    centrePivot();
    setPosition(position);
}

bool DisplayObject::shown() const {
    return _visible && (_parent ? _parent->shown() : stage() != nullptr);
}

Stage* DisplayObject::stage() const {
    // A root counts as on a stage only when it is itself a Stage.
    if (!_parent)
        return dynamic_cast<Stage*>(const_cast<DisplayObject*>(this));
    return _parent->stage();
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

Matrix DisplayObject::matrix() const {
    Matrix m = Matrix::scaling(_scaleX, _scaleY);
    if (_rotation != 0) {
        const float cos = std::cos(_rotation);
        const float sin = std::sin(_rotation);
        m = {cos * _scaleX, sin * _scaleX, -sin * _scaleY, cos * _scaleY};
    }
    // Chosen so that the pivot lands on the position. With position 100, pivot 10 and scale 2 the
    // origin is 80, and local 10 maps to 80 + 20 = 100.
    const Point origin = _position - m.apply(_pivot);
    m.tx = origin.x;
    m.ty = origin.y;
    return m;
}

Matrix DisplayObject::stageMatrix() const {
    return _parent ? _parent->stageMatrix() * matrix() : matrix();
}

Point DisplayObject::fromStage(Point onStage) const {
    const auto inverse = stageMatrix().inverse();
    // A scale of 0 somewhere above leaves no inverse; the pivot then stands in for the point.
    return inverse ? inverse->apply(onStage) : _pivot;
}

bool DisplayObject::covers(Point onStage) const {
    const auto inverse = stageMatrix().inverse();
    return inverse && pick(inverse->apply(onStage), Probe::Drop);
}

const DisplayObject* DisplayObject::hitTest(Point inParent, Probe probe) const {
    // Only a finger respects these flags; a drop probe also finds hidden and untouchable objects.
    if (probe == Probe::Finger && !(_visible && _touchable))
        return nullptr;
    const auto inverse = matrix().inverse();
    return inverse ? pick(inverse->apply(inParent), probe) : nullptr;
}

const DisplayObject* DisplayObject::pick(Point local, Probe /*probe*/) const {
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::setFilter(const Filter& filter) {
    _filter = std::make_shared<const Filter>(filter);
    changed();
}

void DisplayObject::render(Painter& painter, const DrawState& parent) const {
    if (_visible && _alpha > 0)
        stamp(painter, parent);
}

void DisplayObject::stamp(Painter& painter, const DrawState& parent) const {
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25.
    const DrawState state{.matrix = parent.matrix * matrix(),
                          .alpha = parent.alpha * _alpha,
                          .blend = _blendMode == BlendMode::Inherit ? parent.blend : _blendMode};
    if (_filter)
        painter.pushFilter(*_filter);
    draw(painter, state);
    if (_filter)
        painter.popFilter(*_filter, state);
}

} // namespace engine
