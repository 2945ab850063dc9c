/*
 * Shows a wide pot whose contents are picture layers in one group, switched and faded by the
 * step's commands. Water and sauce take their opacity straight from the value, whereas the stirred
 * look gathers it stroke by stroke. An ingredient drops in together with a burst of particles and
 * a sound. Because init only hides the layers, their old opacity stays, and each command sets what
 * it needs when a layer shows again.
 */
#include "game/cook/tool/WidePotObj.h"

#include "engine/particles/ParticleSystem.h"
#include "game/base/Assets.h"
#include "game/cook/Props.h"
#include "game/cook/ani/BoilAni.h"
#include "game/cook/material/CrossFade.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

/// Where a layer shows for the first time, transparent.
bool reveal(DisplayObject& layer) {
    if (layer.visible())
        return false;
    layer.setVisible(true);
    layer.setAlpha(0);
    return true;
}

} // namespace

WidePotObj::WidePotObj(CookServices& cook) : Vessel(cook) {
    const TextureAtlas& atlas = Assets::getAtlasFurther1();
    addProp(*this, atlas, "widePotB", {240, 455})->setTouchable(true);
    // The group lies between the back and the front of the pot. Within it the ingredients come
    // first, then the sauce and the water, and the stirred look covers them all.
    _matSp = addAt<Sprite>(*this, {240, 465});
    _matSp->setTouchable(false);
    for (int index = 0; index < MATS; ++index)
        _mats.at(static_cast<std::size_t>(index)) = addProp(*_matSp, atlas, "widePotMMat" + std::to_string(index));
    _sauce = addProp(*_matSp, atlas, "widePotSauce");
    _water = addProp(*_matSp, atlas, "widePotWater");
    _waterMix = addProp(*_matSp, atlas, "widePotWaterMix");
    _boilAni = addAt<BoilAni>(*this, {240, 450}, BoilAni::POT_WATER);
    addProp(*this, atlas, "widePotF", {240, 504});
    addFog({230, 350});
    _splash = Assets::particles("ParticleConfigSplash", Assets::getAtlasPng().texture("eatPs0000"));
    _splash->setEmitter({240, 440});
    // Added last, the splash is drawn over the front and the steam.
    addChild(_splash);
}

void WidePotObj::init() {
    _scope.clear();
    _splash->clear();
    // Going through the children of the group means that a layer added to it later is hidden here
    // as well.
    for (const auto& layer : _matSp->children())
        layer->setVisible(false);
    setVisible(true);
}

void WidePotObj::destroy() {
    Vessel::destroy();
    // The bubbles and the splash are this vessel's own, so Vessel::destroy does not end them.
    _boilAni->destroy();
    _splash->clear();
}

void WidePotObj::act(ToolAct key, float value, float value2) {
    switch (key) {
    case ToolAct::Water:
        _water->setVisible(true);
        _water->setAlpha(value);
        break;
    case ToolAct::Boil: boil(*_boilAni); break;
    case ToolAct::Fog: fog(); break;
    case ToolAct::Mat: dropMat(static_cast<int>(value2)); break;
    case ToolAct::Sauce:
        reveal(*_sauce);
        _sauce->setAlpha(value);
        break;
    case ToolAct::WaterMix:
        // The first stroke starts from 0 even after an earlier run; later strokes find the layer
        // visible and keep what has gathered. Two strokes of 0.25 make 0.5.
        reveal(*_waterMix);
        addAlpha(*_waterMix, value);
        break;
    }
}

void WidePotObj::dropMat(int index) {
    // The index comes from a float cut to a whole number, and at() throws for anything outside 0
    // to 3; a negative one turns into a huge unsigned number and throws too. The empty point is
    // the origin of the group, where the pictures were placed.
    dropIn(_scope, *_mats.at(static_cast<std::size_t>(index)), {}, 0.2s, 50);
    _splash->start(0.1s);
    playSound(SOUND_WATER_IN);
}

} // namespace game
