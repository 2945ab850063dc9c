/*
 * Keeps an ordered list of children and owns a share in each. The order is the depth: drawing runs
 * from first to last, picking from last to first, so the child drawn on top is hit first. Adding
 * and removing keep the list and the child's parent pointer in agreement, and the clip rectangle
 * limits drawing, picking and bounds alike.
 */
#include "engine/display/Sprite.h"

#include "engine/render/Painter.h"

#include <stdexcept>

namespace engine {

Sprite::~Sprite() {
    // A child with another owner outlives the sprite, so its parent pointer must be cleared here.
    removeChildren();
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), _children.size());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    // Looks up from this sprite, so it refuses an ancestor as well as the sprite itself, before
    // anything has changed.
    if (isWithin(*child))
        throw std::logic_error("a sprite cannot hold itself");
    child->removeFromParent();
    child->_parent = this;
    // Clamped after the child has left its old parent, which may be this sprite. Moving one of
    // three children to index 3 finds two left and puts it at 2.
    const auto depth = static_cast<std::ptrdiff_t>(std::min(index, _children.size()));
    _children.insert(_children.begin() + depth, std::move(child));
    changed();
}

std::shared_ptr<DisplayObject> Sprite::removeChild(DisplayObject& child) {
    const auto found =
        std::find_if(_children.begin(), _children.end(), [&child](const auto& own) { return own.get() == &child; });
    if (found == _children.end())
        throw std::logic_error("the object to remove is not a child of this sprite");
    // The list's share passes to the caller; if that is dropped and nobody else holds one, the
    // child is destroyed.
    auto removed = std::move(*found);
    _children.erase(found);
    removed->_parent = nullptr;
    changed();
    return removed;
}

void Sprite::removeChildren() {
    // Last to first, like members: a child may rely on those made before it.
    while (!_children.empty()) {
        const auto child = std::move(_children.back());
        // The child leaves the list before it is released, so its destructor never meets itself
        // there.
        _children.pop_back();
        child->_parent = nullptr;
        changed();
    }
}

Rect Sprite::boundsUnder(const Matrix& transform) const {
    std::optional<Rect> all;
    for (const auto& child : _children) {
        const Rect part = child->boundsUnder(transform * child->matrix());
        // Children without extent are skipped, so an empty group standing far off does not stretch
        // the bounds.
        if (part.width > 0 || part.height > 0)
            all = all ? all->united(part) : part;
    }
    if (!all)
        return {transform.tx, transform.ty, 0, 0};
    return _clipRect ? all->intersection(transform.apply(*_clipRect)) : *all;
}

void Sprite::draw(Painter& painter, const DrawState& state) const {
    if (_clipRect)
        painter.pushClip(*_clipRect, state.matrix);
    for (const auto& child : _children)
        child->render(painter, state);
    if (_clipRect)
        painter.popClip();
}

const DisplayObject* Sprite::pick(Point local, Probe probe) const {
    if (_clipRect && !_clipRect->contains(local))
        return nullptr;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (const auto* hit = (*child)->hitTest(local, probe))
            return hit;
    return nullptr;
}

} // namespace engine
