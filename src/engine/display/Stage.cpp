#include "engine/display/Stage.h"

namespace engine {

void Stage::dispatchTouch(TouchPhase phase, Point at) {
    if (phase == TouchPhase::Began) {
        if (_touch)
            dispatchTouch(TouchPhase::Ended, _touch->at);
        const auto* target = targetAt(at);
        _target = target ? target->weak_from_this() : std::weak_ptr<const DisplayObject>{};
        _touch = Touch{.at = at, .start = at};
    }
    if (!_touch)
        return;

    const Touch touch{.phase = phase, .at = at, .previous = _touch->at, .start = _touch->start};
    _touch = phase == TouchPhase::Ended ? std::nullopt : std::optional{touch};
    deliver(touch);
}

void Stage::deliver(Touch touch) {
    // The way up is fixed and kept alive first, since a listener may take any of it out of the tree.
    std::vector<std::shared_ptr<const DisplayObject>> way;
    if (const auto target = _target.lock(); target && target->isWithin(*this))
        for (const DisplayObject* link = target.get(); link != this; link = link->parent())
            way.push_back(link->shared_from_this());

    touch.target = way.empty() ? this : way.front().get();
    for (const auto& link : way) {
        // One that an earlier listener removed may already have lost what its own listeners rely on.
        if (link->isWithin(*this))
            link->touched.emit(touch);
    }
    touched.emit(touch);
}

} // namespace engine
