/*
 * Shows a steamer in which one piece of food changes its look while commands drive the lid and the
 * steam. The food is a ChangeObj with its own state, so init and destroy reset it separately from
 * what Vessel looks after. Dropping it in starts it afresh, and the roasting shares then build on
 * that state until it is dropped in again or reset.
 */
#include "game/cook/tool/SteamObj.h"

#include "game/base/Assets.h"
#include "game/cook/Props.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/tool/LayerMode.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr Point FOOD{240, 460};
constexpr Point LID{240, 463};

} // namespace

SteamObj::SteamObj(CookServices& cook) : Vessel(cook) {
    const TextureAtlas& atlas = Assets::getAtlasFurther1();
    addProp(*this, atlas, "steamB", {240, 461})->setTouchable(true);
    // Added after the back and before the front, the food is drawn inside the steamer.
    _sundae = addAt<ChangeObj>(*this, FOOD, atlas.textures("steamMat0"));
    _sundae->setTouchable(false);
    addProp(*this, atlas, "steamF", {241, 530});
    _lid = addProp(*this, atlas, "steamC", LID);
    addFog({230, 355});
}

void SteamObj::init() {
    _scope.clear();
    _sundae->destroy();
    // Where the lid will come down, which a drop counts before it does, and not where the last run lifted it away.
    _lid->setVisible(false);
    _lid->setPosition(LID);
    setVisible(true);
}

void SteamObj::destroy() {
    Vessel::destroy();
    _sundae->destroy();
}

void SteamObj::act(ToolAct key, float value) {
    switch (key) {
    case ToolAct::Sundae:
        if (value == layer::DROP_IN) {
            // Only a drop resets the food. Showing it again leaves out init, so the steaming it
            // has had so far is not reset here.
            _sundae->init();
            dropIn(_scope, *_sundae, FOOD, 0.2s, 50);
        }
        // The modes are compared exactly, so the value has to be one of the layer constants;
        // whatever is not HIDE shows the food and plays the sound.
        _sundae->setVisible(value != layer::HIDE);
        if (value != layer::HIDE)
            playSound(SOUND_MAT_PUTDOWN);
        break;
    case ToolAct::Roast: _sundae->replace(value); break;
    case ToolAct::Cover: cover(*_lid, LID, value); break;
    case ToolAct::Fog:
        fog();
        boilingSound();
        break;
    }
}

} // namespace game
