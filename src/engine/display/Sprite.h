#pragma once

#include "engine/display/DisplayObject.h"

#include <span>

namespace engine {

/// A group in the display tree. It owns its children and draws them first to last, so the last lies on top.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Makes a child on top of the others. The pointer is good until the child is removed.
    template <typename T, typename... Args>
    T* add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        T* made = child.get();
        addChild(std::move(child));
        return made;
    }

    /// Takes a child from wherever it was and puts it on top.
    void addChild(std::shared_ptr<DisplayObject> child);
    /// The same at a depth counted from the bottom; a depth past the top is the top.
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    void bringToFront(DisplayObject& child) { addChild(child.shared_from_this()); }

    /// The child dies with the returned pointer, unless it has another owner.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject& child);
    void removeChildren();

    [[nodiscard]] std::span<const std::shared_ptr<DisplayObject>> children() const { return _children; }

    /// Limits drawing, touches and bounds to a rectangle in the sprite's own coordinates.
    void setClipRect(std::optional<Rect> clip) { assign(_clipRect, clip); }
    [[nodiscard]] const std::optional<Rect>& clipRect() const { return _clipRect; }

    [[nodiscard]] Rect boundsUnder(const Matrix& transform) const override;

protected:
    void draw(Painter& painter, const DrawState& state) const override;
    [[nodiscard]] const DisplayObject* pick(Point local, Probe probe) const override;

private:
    std::vector<std::shared_ptr<DisplayObject>> _children;
    std::optional<Rect> _clipRect;
};

} // namespace engine
