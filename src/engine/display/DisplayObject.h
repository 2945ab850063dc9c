#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"
#include "engine/display/Animation.h"
#include "engine/display/Touch.h"
#include "engine/render/BlendMode.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

class Painter;
class Sprite;
class Stage;
struct DrawState;
struct Filter;

/// Anything in the display tree. It has a place in its parent, about which its pivot is scaled and turned, and it
/// hears of the touches that began on it or on anything inside it.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    Signal<const Touch&> touched;

    [[nodiscard]] float x() const { return _position.x; }
    [[nodiscard]] float y() const { return _position.y; }
    [[nodiscard]] Point position() const { return _position; }
    void setX(float x) { assign(_position.x, x); }
    void setY(float y) { assign(_position.y, y); }
    void setPosition(Point position) { assign(_position, position); }
    void setPosition(float x, float y) { assign(_position, {x, y}); }
    void moveBy(Point movement) { assign(_position, _position + movement); }

    [[nodiscard]] Point pivot() const { return _pivot; }
    void setPivot(Point pivot) { assign(_pivot, pivot); }
    /// Puts the pivot in the middle of what the object holds now.
    void centrePivot() { assign(_pivot, localBounds().centre()); }
    /// Centres the pivot and puts it at the given place.
    void centreAt(Point position);

    /// A negative scale mirrors.
    [[nodiscard]] float scaleX() const { return _scaleX; }
    [[nodiscard]] float scaleY() const { return _scaleY; }
    void setScaleX(float scale) { assign(_scaleX, scale); }
    void setScaleY(float scale) { assign(_scaleY, scale); }
    void setScale(float scale) {
        assign(_scaleX, scale);
        assign(_scaleY, scale);
    }

    /// In radians, clockwise.
    [[nodiscard]] float rotation() const { return _rotation; }
    void setRotation(float rotation) { assign(_rotation, rotation); }

    /// Held within 0 to 1. At 0 the object is not drawn but still takes touches.
    [[nodiscard]] float alpha() const { return _alpha; }
    void setAlpha(float alpha) { assign(_alpha, std::clamp(alpha, 0.0F, 1.0F)); }

    [[nodiscard]] bool visible() const { return _visible; }
    void setVisible(bool visible) { assign(_visible, visible); }
    /// True when the object is on a stage and neither it nor anything above it is hidden.
    [[nodiscard]] bool shown() const;

    [[nodiscard]] bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    [[nodiscard]] BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { assign(_blendMode, mode); }

    /// A drop shadow or a colour matrix, from "engine/render/Filter.h", for the object and all inside it.
    void setFilter(const Filter& filter);
    void clearFilter() { assign(_filter, {}); }

    [[nodiscard]] Sprite* parent() const { return _parent; }
    /// None while the object is not on a stage.
    [[nodiscard]] Stage* stage() const;
    /// True for the ancestor itself and for everything inside it.
    [[nodiscard]] bool isWithin(const DisplayObject& ancestor) const;
    /// Destroys the object, unless it has another owner.
    void removeFromParent();

    /// From the object's own coordinates to its parent's.
    [[nodiscard]] Matrix matrix() const;
    [[nodiscard]] Matrix stageMatrix() const;
    [[nodiscard]] Point toStage(Point local) const { return stageMatrix().apply(local); }
    [[nodiscard]] Point fromStage(Point onStage) const;

    /// The upright rectangle around the contents under a transform. Hidden children count.
    [[nodiscard]] virtual Rect boundsUnder(const Matrix& transform) const = 0;
    [[nodiscard]] Rect localBounds() const { return boundsUnder({}); }
    /// In the parent's coordinates, as are `width` and `height`.
    [[nodiscard]] Rect bounds() const { return boundsUnder(matrix()); }
    [[nodiscard]] Rect stageBounds() const { return boundsUnder(stageMatrix()); }
    [[nodiscard]] float width() const { return bounds().width; }
    [[nodiscard]] float height() const { return bounds().height; }

    /// The drop test: whether a stage point lies on any picture of the object, shown or hidden, touchable or not.
    [[nodiscard]] bool covers(Point onStage) const;

    enum class Probe { Finger, Drop };
    /// The topmost picture at a point of the parent.
    [[nodiscard]] const DisplayObject* hitTest(Point inParent, Probe probe) const;

    /// Draws the object at its place, unless it is hidden or wholly transparent.
    void render(Painter& painter, const DrawState& parent) const;
    /// The same, hidden or not.
    void stamp(Painter& painter, const DrawState& parent) const;

    /// Keeps an animation of the object, such as a tween, which it stops when it goes, and forgets those that are over.
    void animate(std::shared_ptr<Animation> animation);
    /// Those it keeps, some of them perhaps over.
    [[nodiscard]] const std::vector<std::shared_ptr<Animation>>& animations() const { return _animations; }
    /// Stops them all, waiting ones too.
    void stopAnimations();

    /// Counts the changes to what display objects draw, on a stage or not: while it stands still, so does every
    /// stage's picture, unless a picture that they draw from was painted on.
    [[nodiscard]] static std::uint64_t changes() { return _changes; }

protected:
    /// For a kind of object whose own contents changed how it looks.
    static void changed() { ++_changes; }
    /// Sets a property that changes how the object looks, if it is not so already.
    template <typename T>
    void assign(T& property, const T& value) {
        if (property == value)
            return;
        property = value;
        changed();
    }

    /// Draws the contents; the state already holds the object's own transform, alpha and blending.
    virtual void draw(Painter& painter, const DrawState& state) const = 0;
    [[nodiscard]] virtual const DisplayObject* pick(Point local, Probe probe) const;

private:
    friend class Sprite;

    inline static std::uint64_t _changes = 0;

    Sprite* _parent = nullptr;
    Point _position;
    Point _pivot;
    float _scaleX = 1;
    float _scaleY = 1;
    float _rotation = 0;
    float _alpha = 1;
    BlendMode _blendMode = BlendMode::Inherit;
    bool _visible = true;
    bool _touchable = true;
    std::shared_ptr<const Filter> _filter;
    std::vector<std::shared_ptr<Animation>> _animations;
};

} // namespace engine
