/*
 * Holds the steam, boiling and lid behaviour that the pots share, so that each of them only maps
 * its own commands onto these calls. Lid movements run on _scope, which destroy clears.
 */
#include "game/cook/tool/Vessel.h"

#include "game/cook/CookServices.h"
#include "game/cook/Props.h"
#include "game/cook/ani/BoilAni.h"
#include "game/cook/ani/FogAni.h"
#include "game/cook/tool/LayerMode.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

Vessel::Vessel(CookServices& cook) : _cook(cook) {
    setVisible(false);
}

void Vessel::destroy() {
    _scope.clear();
    // _fogAni is null until addFog runs, so a vessel has to call that in its constructor, before
    // fog or destroy can be used.
    _fogAni->destroy();
    setVisible(false);
}

void Vessel::addFog(Point at) {
    _fogAni = addAt<FogAni>(*this, at);
}

void Vessel::fog() {
    _fogAni->init();
}

void Vessel::boil(BoilAni& bubbles) {
    bubbles.init();
    boilingSound();
}

void Vessel::boilingSound() {
    _cook.playSound(SOUND_POT_BOIL, SoundMgr::RUNNING);
}

void Vessel::cover(Clip& lid, Point at, float mode) {
    // Any mode other than CLOSE lifts the lid, and the place is then not used.
    if (mode == layer::CLOSE)
        dropIn(_scope, lid, at);
    else
        liftAway(_scope, lid);
    playSound(SOUND_COVER_OPEN);
}

} // namespace game
