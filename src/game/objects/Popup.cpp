#include "game/objects/Popup.h"

#include "engine/motion/Tween.h"
#include "game/util/Layout.h"

namespace game {

Popup::Popup(float dimAlpha) {
    // Large enough to cover the stage while the pop-up is at its smallest, and a little off centre.
    addCentred<engine::Quad>(*this, STAGE_CENTRE, engine::Size{1800, 3000}, engine::BLACK)->setAlpha(dimAlpha);
    setPivot(STAGE_CENTRE);
    setPosition(STAGE_CENTRE);
    setVisible(false);
}

void Popup::open() {
    openAtOnce();
    engine::tweenFrom(_whileOpen, *this, 0.3s, {.scale = 0.5, .ease = engine::Ease::BackOut});
}

void Popup::openAtOnce() {
    _whileOpen.clear();
    setScale(1);
    setVisible(true);
}

void Popup::shrinkAway(std::function<void()> onHidden, float scale) {
    _whileOpen.clear();
    engine::tweenTo(_whileOpen, *this, 0.3s, {.scale = scale, .ease = engine::Ease::BackIn});
    _whileOpen.after(0.3s, [this, onHidden = std::move(onHidden)] {
        closeAtOnce();
        if (onHidden)
            onHidden();
    });
}

void Popup::closeAtOnce() {
    _whileOpen.clear();
    setVisible(false);
}

} // namespace game
