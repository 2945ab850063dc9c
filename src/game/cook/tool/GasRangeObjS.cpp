/*
 * Draws a range with a single flame, which can be lit and put out while the range stays on show;
 * showing and hiding the range both put the flame out.
 */
#include "game/cook/tool/GasRangeObjS.h"

#include "game/base/Assets.h"
#include "game/cook/Props.h"
#include "game/cook/ani/FireAni.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

GasRangeObjS::GasRangeObjS() {
    addProp(*this, Assets::getAtlasFurther1(), "gasRangeS", {240, 620});
    _flame = addAt<FireAni>(*this, {236, 570}, FireAni::CIRCLE2);
    setTouchable(false);
    setVisible(false);
}

void GasRangeObjS::init() {
    turnoff();
    setVisible(true);
}

void GasRangeObjS::fire(bool sound) {
    _flame->init();
    if (sound)
        playSound(SOUND_BURNER_ON);
}

void GasRangeObjS::turnoff() {
    // The range's own visibility is left alone here, which is the difference from destroy.
    _flame->destroy();
}

void GasRangeObjS::destroy() {
    turnoff();
    setVisible(false);
}

} // namespace game
