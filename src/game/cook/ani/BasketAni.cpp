/*
 * Plays three takes: the first from `init`, the second when the step calls `ani`, the third at the
 * player's tap. The end of the second opens the basket to that tap, and the end of the third sends
 * the report.
 */
#include "game/cook/ani/BasketAni.h"

#include "engine/display/Touch.h"
#include "engine/skeleton/Armature.h"
#include "game/cook/CookServices.h"
#include "game/manager/SoundMgr.h"

namespace game {

using namespace engine;

BasketAni::BasketAni(CookServices& cook) : IngredientAni("basket"), _cook(cook) {}

void BasketAni::init(CallBackFunc report, int type) {
    start(std::move(report));
    _hint.clear();
    _type = type;
    _touchFlag = false;
    listen([this](const Touch& touch) {
        if (touch.began() && _touchFlag)
            tapped();
    });
    playTake(1);
}

void BasketAni::ani() {
    playTake(_frm + 1);
}

void BasketAni::destroy() {
    _hint.clear();
    _cook.hideTouchGuide();
    IngredientAni::destroy();
}

void BasketAni::tapped() {
    // Closed before the take starts, so that a second tap can't begin the binding again.
    _touchFlag = false;
    // A tap may come within the 0.5 s before the hint shows; clearing the scope keeps it from
    // appearing afterwards.
    _hint.clear();
    _cook.hideTouchGuide();
    playTake(3);
}

void BasketAni::onTakeEnded() {
    if (_frm == 2) {
        _touchFlag = true;
        _hint.after(0.5s, [this] { _cook.showTouchGuide({position() + Point{0, -50}}); });
    } else if (_frm == 3) {
        // Stopped first: the report may end the step, which then destroys the basket.
        stopHearing();
        _report();
    }
}

void BasketAni::onMoment(std::string_view label) {
    // Type 2 plays "t2" on both colour parts.
    const std::string look = "t" + std::to_string(_type);
    if (label == "put")
        rig().child("color1").play(look);
    else if (label == "color2")
        rig().child("color2").play(look);
    else if (label == "bind")
        playSound(SOUND_VINYL);
}

} // namespace game
