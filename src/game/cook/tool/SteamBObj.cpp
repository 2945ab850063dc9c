/*
 * Shows a steam basket whose body and lid share one look, picked by frame number in init. Commands
 * then start the steam, drop the potato in or bring the lid down, with the shared behaviour coming
 * from Vessel. The potato is added before the lid, so the lid covers it.
 */
#include "game/cook/tool/SteamBObj.h"

#include "game/base/Assets.h"
#include "game/cook/Props.h"
#include "game/cook/tool/LayerMode.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr Point POTATO{240, 450};
constexpr Point LID{240, 440};

} // namespace

SteamBObj::SteamBObj(CookServices& cook) : Vessel(cook) {
    const TextureAtlas& atlas = Assets::getAtlasFurther1();
    _body = addProp(*this, atlas, "steam", {240, 475});
    _body->setTouchable(true);
    _sPotato = addProp(*this, atlas, "steamSPotato", POTATO);
    _lid = addProp(*this, atlas, "steamC", LID);
    addFog({240, 355});
}

void SteamBObj::init(int variant) {
    _scope.clear();
    // The look must exist in both clips, so the smaller frame count is the limit: with 3 and 2
    // frames, 0 and 1 are kept, while 2 or -1 falls back to 0.
    const int look = variant >= 0 && variant < std::min(_body->frameCount(), _lid->frameCount()) ? variant : 0;
    _body->setCurrentFrame(look);
    _lid->setCurrentFrame(look);
    _lid->setVisible(false);
    _sPotato->setVisible(false);
    setVisible(true);
}

void SteamBObj::act(ToolAct key) {
    switch (key) {
    case ToolAct::Fog:
        fog();
        // There are no bubbles to start in this vessel, so the boiling sound is asked for directly
        // and not through boil.
        boilingSound();
        break;
    case ToolAct::SPotato:
        dropIn(_scope, *_sPotato, POTATO, 0.2s, 50);
        playSound(SOUND_MAT_PUTDOWN);
        break;
    // The mode is fixed, so this vessel has no command that lifts the lid again; init hides it for
    // the next run.
    case ToolAct::Cover: cover(*_lid, LID, layer::CLOSE); break;
    }
}

} // namespace game
