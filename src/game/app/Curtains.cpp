/*
 * Builds two hidden covers and shows them on request. The loading picture runs a timed fade on
 * _loading, and the busy cover turns its arrow on _turning, so neither disturbs the other.
 */
#include "game/app/Curtains.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/base/Text.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

Curtains::Curtains() : _interLoad(add<Sprite>()), _busy(add<Sprite>()) {
    _interLoad->add<engine::Image>(Assets::getAtlas().texture("interLoad0000"));
    addCentred(*_interLoad, {240, 470}, Assets::getAtlas().texture(localised("loadingTxt")));
    _interLoad->setVisible(false);
    addCentred<engine::Quad>(*_busy, {240, 480}, engine::Size{960, 1600}, engine::BLACK)->setAlpha(0.1F);
    _arrow = addAt(*_busy, STAGE_CENTRE, Assets::getAtlas().texture("loadingArrow0000"));
    _arrow->setPivot({_arrow->width() / 2 - 4, _arrow->height() / 2});
    _busy->setVisible(false);
}

void Curtains::showInterload() {
    // Drops the fades and the hiding still due from an earlier call, which would otherwise cut
    // this showing short.
    _loading.clear();
    _interLoad->setVisible(true);
    _interLoad->setAlpha(0);
    engine::tweenTo(_loading, *_interLoad, 0.15s, {.alpha = 1});
    engine::tweenTo(_loading, *_interLoad, 0.1s, {.alpha = 0, .delay = 1.2s});
    _loading.after(1.3s, [this] { _interLoad->setVisible(false); });
    SoundMgr::getInstance().stopAll();
    playSound(SOUND_LOADING);
}

void Curtains::setBusy(bool busy) {
    _busy->setVisible(busy);
    // Clearing first keeps a repeated setBusy(true) from stacking handlers, which would turn the
    // arrow by 0.4 a frame instead of 0.2.
    _turning.clear();
    if (busy)
        _turning.eachFrame([this] { _arrow->setRotation(_arrow->rotation() - 0.2F); });
}

} // namespace game
