/*
 * Drags, coasts and eases a strip of items. Touches move the strip at once, while the frame
 * handler measures the speed of the drag and, after the release, spends it in coast(). Nothing
 * moves by itself before init(): wake() starts the frame handler only while the touch scope is in
 * use, and onFrame() drops it again once the strip rests within its bounds.
 */
#include "game/util/ScrollSprite.h"

namespace game {

namespace {

constexpr float FRICTION = 0.95F;
/// The share of the way back from past an end that each frame covers.
constexpr float EASE_BACK = 0.2F;
/// The share of its speed with which a row bounces off an end.
constexpr float REBOUND = -0.2F;

} // namespace

void ScrollSprite::initData(const std::vector<std::shared_ptr<engine::DisplayObject>>& items, const Layout& layout) {
    _sp->removeChildren();
    _sp->setPosition({});
    _layout = layout;
    if (layout.clip)
        setClipRect(layout.view);
    for (const auto& item : items)
        _sp->addChild(item);
    update(true, true);
}

void ScrollSprite::init(bool reset) {
    // A repeated init() must not add a second touch handler, which would move the strip twice for
    // each drag.
    if (_scope.idle())
        _scope.on(_sp->touched, [this](const engine::Touch& touch) { onTouch(touch); });
    wake();
    _dragSpeed = 0;
    if (reset)
        place(*_sp, 0);
    chkRealVisible();
}

void ScrollSprite::destroy() {
    _scope.clear();
    _moving.clear();
    _drag = false;
}

void ScrollSprite::update(bool reset, bool relayout) {
    if (relayout)
        layOut();
    // Comes after layOut(), which decides the strip's length. A view of 400 and a strip of 1000
    // give -600, and a strip shorter than the view gives 0, which holds it at the start.
    _dragMin = std::min(0.0F, lengthOf(_layout.view) - lengthOf(_sp->localBounds()));
    if (reset) {
        _dragSpeed = _dragBack = 0;
        place(*_sp, 0);
    }
    chkRealVisible();
    wake();
}

void ScrollSprite::chkRealVisible() {
    if (_layout.realVisible)
        for (const auto& item : _sp->children())
            item->setAlpha(_layout.realVisible->intersects(item->boundsUnder(_sp->matrix() * item->matrix())) ? 1 : 0);
}

void ScrollSprite::place(engine::DisplayObject& object, float offset) const {
    if (_layout.direction == ROW)
        object.setX(offset);
    else
        object.setY(offset);
}

void ScrollSprite::layOut() {
    const auto items = _sp->children();
    for (std::size_t i = 1; i < items.size(); ++i) {
        const engine::DisplayObject& previous = *items[i - 1];
        place(*items[i], along(previous.position()) + _layout.step.value_or(lengthOf(previous.bounds())));
    }
}

void ScrollSprite::onTouch(const engine::Touch& touch) {
    wake();
    if (touch.began()) {
        _drag = true;
        _dragSpeed = 0;
        // Measured from here and not from the last drag, or a tap of one frame would fling the list.
        _dragBack = offset();
    } else if (touch.ended()) {
        _drag = false;
    } else if (_drag) {
        place(*_sp, offset() + along(fromStage(touch.at) - fromStage(touch.previous)));
        chkRealVisible();
    }
}

void ScrollSprite::onFrame() {
    const float before = offset();
    if (_drag) {
        _dragSpeed = before - _dragBack;
        _dragBack = before;
    } else {
        coast();
    }
    _dragSpeed *= FRICTION;
    // Friction alone would not bring the speed to exactly 0: from 20 a frame it falls below 1
    // after 59 frames, and is cut off there.
    if (std::abs(_dragSpeed) < 1)
        _dragSpeed = 0;
    if (offset() != before)
        chkRealVisible();
    if (!_drag && _dragSpeed == 0 && offset() == std::clamp(offset(), _dragMin, 0.0F))
        _moving.clear();
}

void ScrollSprite::wake() {
    if (!_scope.idle() && _moving.idle())
        _moving.eachFrame([this] { onFrame(); });
}

void ScrollSprite::coast() {
    const bool row = _layout.direction == ROW;
    const float bound = std::clamp(offset(), _dragMin, 0.0F);
    if (offset() != bound) {
        if (row)
            _dragSpeed = 0;
        const float eased = std::lerp(offset(), bound, EASE_BACK);
        // Landing exactly on the bound lets onFrame() see the strip at rest. From 50 past the end
        // it goes to 40, then 32, and snaps once less than 1 remains.
        place(*_sp, std::abs(eased - bound) < 1 ? bound : eased);
        return;
    }
    const float wanted = offset() + _dragSpeed;
    place(*_sp, std::clamp(wanted, _dragMin, 0.0F));
    // From -10 at a speed of 20 the strip is held at 0; a row then turns back at -4, and a column
    // stops.
    if (offset() != wanted)
        _dragSpeed *= row ? REBOUND : 0;
}

} // namespace game
