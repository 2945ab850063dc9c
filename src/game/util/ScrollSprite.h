#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

namespace game {

/// The one scrolling list. It lays its items end to end on a strip that the player drags along its axis, lets the
/// strip coast, and eases it back from past an end. It knows only where its items are and how large, and decides no
/// taps: see `onTap`.
class ScrollSprite : public engine::Sprite {
public:
    enum Direction { ROW, COL };

    struct Layout {
        engine::Rect view;
        Direction direction = ROW;
        std::optional<float> step; ///< Between the origins of neighbours; none is the earlier one's own length.
        bool clip = true;
        std::optional<engine::Rect> realVisible; ///< Items outside it are made transparent.
    };

    ScrollSprite() : _sp(add<Sprite>()) {}

    /// Takes the items in place of any earlier ones. The first keeps its position.
    void initData(const std::vector<std::shared_ptr<engine::DisplayObject>>& items, const Layout& layout);
    void disposeData() { _sp->removeChildren(); }

    /// Starts following the finger.
    void init(bool reset = true);
    void destroy();

    /// Measures the strip again, after items were moved or resized. Hidden items count, so park them at 0.
    void update(bool reset = true, bool relayout = false);
    void chkRealVisible();

    /// How far the strip is moved from its start; 0 or less within the bounds.
    [[nodiscard]] float offset() const { return along(_sp->position()); }

private:
    [[nodiscard]] float along(engine::Point point) const { return _layout.direction == ROW ? point.x : point.y; }
    [[nodiscard]] float lengthOf(const engine::Rect& rect) const { return along({rect.width, rect.height}); }
    void place(engine::DisplayObject& object, float offset) const;
    void layOut();
    void onTouch(const engine::Touch& touch);
    void onFrame();
    void coast();
    /// Moves the strip each frame again, if it follows the finger, until it has come to rest.
    void wake();

    engine::Sprite* _sp;
    Layout _layout;
    bool _drag = false;
    float _dragSpeed = 0;
    float _dragBack = 0;
    float _dragMin = 0;
    engine::Scope _scope;
    engine::Scope _moving; ///< Holds the frame handler, while the strip is dragged, coasts or eases back.
};

} // namespace game
