/*
 * Draws the stove with three flames that are lit separately. Showing the range and hiding it both
 * put every flame out first, so no flame carries over from one use to the next.
 */
#include "game/cook/tool/GasRangeObj.h"

#include "game/base/Assets.h"
#include "game/cook/Props.h"
#include "game/cook/ani/FireAni.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

GasRangeObj::GasRangeObj() {
    addProp(*this, Assets::getAtlasCook2(), "gasRange", {240, 560});
    _flames[CIRCLE] = addAt<FireAni>(*this, {233, 562}, FireAni::CIRCLE);
    _flames[QUADRANGLE] = addAt<FireAni>(*this, {240, 565}, FireAni::QUADRANGLE);
    _flames[GRIDIRON] = addAt<FireAni>(*this, {236, 548}, FireAni::GRIDIRON);
    setTouchable(false);
    setVisible(false);
}

void GasRangeObj::init() {
    putOut();
    setVisible(true);
}

void GasRangeObj::fire(Burner burner, bool sound) {
    // Lighting one burner leaves the others as they are. An index outside the array throws.
    _flames.at(burner)->init();
    if (sound)
        playSound(SOUND_BURNER_ON);
}

void GasRangeObj::destroy() {
    putOut();
    setVisible(false);
}

void GasRangeObj::putOut() {
    for (FireAni* flame : _flames)
        flame->destroy();
}

} // namespace game
