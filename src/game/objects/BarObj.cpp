/*
 * Lays a fill picture over a background and clips it, without scaling, to show progress beneath
 * two four-digit numbers.
 */
#include "game/objects/BarObj.h"

#include "game/base/Assets.h"
#include "game/util/Layout.h"

namespace game {

BarObj::BarObj() {
    untouchable(add<engine::Image>(Assets::getPopup().texture("progressBar0001")));
    _holder = untouchable(add<Sprite>());
    _fill = _holder->add<engine::Image>(Assets::getPopup().texture("progressBar0000"));
    _current = addAt<NumObj>(*this, {90, 12}, 4, NumObj::PWM);
    _maximum = addAt<NumObj>(*this, {170, 12}, 4, NumObj::PWM, NumObj::LEFT);
}

void BarObj::progress(double fraction) {
    // The comparison with 0 also sends not-a-number to 0, and 1.7 is capped at 1.
    const float shown = fraction > 0 ? static_cast<float>(std::min(fraction, 1.0)) : 0;
    _holder->setClipRect(engine::Rect{0, 0, _fill->width() * shown, _fill->height()});
}

} // namespace game
