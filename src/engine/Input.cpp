/*
 * Queues what the player does between ticks and hands it on in order when `deliver` runs. `touch`
 * filters and merges finger events as they arrive, while the `handle` overloads pass events to a
 * layer, the focused field, the device or the back signal.
 */
#include "engine/Input.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/text/InputField.h"

#include <utility>

namespace engine {

namespace {

// On a layer of 960 by 1600 the stage point (240, 400) becomes (480, 800).
Point inLayer(const Stage& layer, Point at) {
    return {at.x * (layer.size().width / STAGE_SIZE.width), at.y * (layer.size().height / STAGE_SIZE.height)};
}

} // namespace

void Input::touch(TouchPhase phase, Point at) {
    // A new touch first ends one still down, at its last place, so that each `Began` is preceded
    // by the end of the touch before it.
    if (phase == TouchPhase::Began)
        liftFinger();
    else if (!_fingerDown)
        return;
    _fingerDown = phase != TouchPhase::Ended;
    _queuedAt = {std::clamp(at.x, 0.0F, STAGE_SIZE.width - 1), std::clamp(at.y, 0.0F, STAGE_SIZE.height - 1)};

    auto* last = _queue.empty() ? nullptr : std::get_if<Finger>(&_queue.back());
    // Merges with the last event only, so a key pressed between two moves keeps its place.
    if (phase == TouchPhase::Moved && last && last->phase == TouchPhase::Moved)
        last->at = _queuedAt;
    else
        _queue.emplace_back(Finger{phase, _queuedAt});
}

void Input::liftFinger() {
    touch(TouchPhase::Ended, _queuedAt);
}

void Input::deliver() {
    // The queue is emptied first: whatever a handler adds waits for the next delivery and cannot
    // disturb this loop.
    for (const Event& event : std::exchange(_queue, {}))
        std::visit([this](const auto& each) { handle(each); }, event);
}

void Input::handle(const Finger& finger) {
    if (finger.phase == TouchPhase::Moved && finger.at == _deliveredAt)
        return;
    _deliveredAt = finger.at;

    if (finger.phase == TouchPhase::Began) {
        InputField* field = _runtime.keyboard().focus();
        if (field && !(field->shown() && field->covers(inLayer(*field->stage(), finger.at))))
            field->blur();
        _touchedLayer = &layerAt(finger.at);
    }
    // The layer is set by now, since `touch` queues no move or end without a `Began` before it.
    _touchedLayer->dispatchTouch(finger.phase, inLayer(*_touchedLayer, finger.at));
}

Stage& Input::layerAt(Point at) const {
    for (Stage* layer : {&_runtime.system(), &_runtime.classic()})
        if (layer->targetAt(inLayer(*layer, at)))
            return *layer;
    return _runtime.stage();
}

void Input::handle(Back /*back*/) {
    // The device has first claim, then a focused field, which only loses its focus; otherwise the
    // signal is emitted.
    if (_runtime.device().takeBackKey())
        return;
    if (InputField* field = _runtime.keyboard().focus())
        field->blur();
    else
        _runtime.backPressed.emit();
}

void Input::handle(EditKey key) {
    if (InputField* field = _runtime.keyboard().focus())
        field->press(key);
}

void Input::handle(const Typing& typing) {
    InputField* field = _runtime.keyboard().focus();
    if (field && typing.finished)
        field->type(typing.text);
    else if (field)
        field->compose(typing.text);
}

} // namespace engine
