#pragma once

#include "engine/display/Sprite.h"

namespace engine {

/// The root of a display tree. It finds what a touch begins on and keeps the touch with that target until it ends,
/// even when the target is hidden or moved meanwhile. Each event bubbles from the target up to the stage, so the
/// stage's own `touched` hears every touch.
class Stage : public Sprite {
public:
    explicit Stage(Size size) : _size(size) {}

    [[nodiscard]] Size size() const { return _size; }
    void resize(Size size) { assign(_size, size); }

    /// What a finger put down here would touch; none where only the stage is.
    [[nodiscard]] const DisplayObject* targetAt(Point at) const { return hitTest(at, Probe::Finger); }

    /// A move or an end with no touch under way is ignored.
    void dispatchTouch(TouchPhase phase, Point at);
    [[nodiscard]] bool touching() const { return _touch.has_value(); }

private:
    void deliver(Touch touch);

    Size _size;
    std::optional<Touch> _touch;
    std::weak_ptr<const DisplayObject> _target;
};

} // namespace engine
