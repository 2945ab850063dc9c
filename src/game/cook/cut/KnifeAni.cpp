/*
 * Plays the knife's clip once for each `cutAt`, rewinding first so that a quick second cut starts
 * from the top. The knife then stays in view until `putAway`.
 */
#include "game/cook/cut/KnifeAni.h"

#include "game/base/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/util/ZarnUtil.h"

namespace game {

KnifeAni::KnifeAni() : Clip(Assets::getAtlasCook().textures("cutAni"), 30) {
    centrePivot();
    setLoop(false);
    setTouchable(false);
    setVisible(false);
}

void KnifeAni::cutAt(engine::Point place) {
    playSound(dice().chance(0.5) ? SOUND_DOMA_KNIFE0 : SOUND_DOMA_KNIFE1);
    setPosition(place);
    setVisible(true);
    setCurrentFrame(0);
    play();
}

void KnifeAni::putAway() {
    stop();
    setVisible(false);
}

} // namespace game
