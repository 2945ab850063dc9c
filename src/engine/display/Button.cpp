#include "engine/display/Button.h"

#include "engine/render/Painter.h"

namespace engine {

namespace {

/// How far outside the button a finger may stray and still press it.
constexpr float SLACK = 50;

} // namespace

Button::Button(Texture up, std::optional<Texture> down)
    : _up(std::move(up)), _downState(std::move(down)), _face(add<Image>(_up)), _scaleWhenDown(_downState ? 1 : 0.9F) {
    _listening.on(touched, [this](const Touch& touch) { onTouch(touch); });
}

void Button::setUpState(Texture up) {
    _up = std::move(up);
    setDown(_down);
}

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    changed();
    if (!enabled)
        setDown(false);
}

void Button::onTouch(const Touch& touch) {
    if (touch.began()) {
        setDown(_enabled);
    } else if (touch.moved()) {
        const Rect box = stageBounds();
        if (!Rect{box.x - SLACK, box.y - SLACK, box.width + 2 * SLACK, box.height + 2 * SLACK}.contains(touch.at))
            setDown(false);
    } else if (_down) {
        setDown(false);
        triggered.emit();
    }
}

void Button::setDown(bool down) {
    _down = down;
    changed();
    _face->setTexture(down && _downState ? *_downState : _up);
}

void Button::draw(Painter& painter, const DrawState& state) const {
    // Only the drawing shrinks: bounds, and the layouts that rest on them, stay as they are.
    DrawState look = state;
    if (_down) {
        const Point centre = _face->bounds().centre();
        look.matrix = state.matrix * Matrix::translation(centre * (1 - _scaleWhenDown)) *
                      Matrix::scaling(_scaleWhenDown, _scaleWhenDown);
    }
    if (!_enabled)
        look.alpha /= 2;
    Sprite::draw(painter, look);
}

} // namespace engine
