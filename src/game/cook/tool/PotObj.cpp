/*
 * Builds a pot from stacked pictures and turns a step's commands into changes of which layers
 * show, how opaque they are and where they lie. The constructor fixes the drawing order, init puts
 * the pot back to empty for a new run, and act then answers one command per call. Drops and fades
 * run on the scope inherited from Vessel, so clearing that scope ends them.
 */
#include "game/cook/tool/PotObj.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/CookServices.h"
#include "game/cook/Props.h"
#include "game/cook/ani/BoilAni.h"
#include "game/cook/material/CrossFade.h"
#include "game/cook/tool/LayerMode.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr float CONTENTS_Y = 475;
/// How far the contents rise when all the lemon liquid is in.
constexpr float RISE = 10;
constexpr Point LID{237, 433};

Clip* addPart(Sprite& parent, std::string_view sequence, Point at = {}) {
    return addProp(parent, Assets::getAtlasFurther2(), sequence, at);
}

} // namespace

// Children are added from back to front, so the contents and the water bubbles lie between the two
// halves of the pot, with the lid and the steam over them. The oil bubbles belong to the contents
// group and rise with it, while the water bubbles stay where they are.
PotObj::PotObj(CookServices& cook) : Vessel(cook) {
    addPart(*this, "potB", {240, 425})->setTouchable(true);
    _contents = untouchable(addAt<Sprite>(*this, {240, CONTENTS_Y}));
    _oilBoil = addAt<BoilAni>(*_contents, {0, 15}, BoilAni::POT_OIL);
    _butter = addPart(*_contents, "potButter", {0, 20});
    _butterLiquid = addPart(*_contents, "potButterLiquid", {0, 30});
    _egg = addPart(*_contents, "potEgg", {0, 30});
    _lemonLiquid = addPart(*_contents, "potLemonLiquid");
    _lemon = addPart(*_contents, "potLemon", {0, -10});
    _mix = addPart(*_contents, "potLemonLiquidMix");
    _waterBoil = addAt<BoilAni>(*this, {240, 470}, BoilAni::POT_WATER);
    addPart(*this, "potF", {238, 514});
    _cover = addPart(*this, "potC", LID);
    addFog({230, 350});
}

void PotObj::init() {
    // Drops and fades left from the last run must end first, or they would go on changing the
    // layers that are reset below.
    _scope.clear();
    for (Clip* layer : {_butter, _butterLiquid, _egg, _lemonLiquid, _lemon, _mix, _cover})
        layer->setVisible(false);
    _contents->setY(CONTENTS_Y);
    // It lies a little higher until the first of it pours in.
    _lemonLiquid->centreAt({0, -15});
    setVisible(true);
}

void PotObj::destroy() {
    Vessel::destroy();
    // Vessel ends the steam and the scope but does not know the bubbles, so both sets are ended
    // here.
    _oilBoil->destroy();
    _waterBoil->destroy();
}

void PotObj::act(ToolAct key, float value) {
    switch (key) {
    case ToolAct::Butter: showAt(*_butter, _butter->position()); break;
    case ToolAct::ButterLiquidBoil:
        if (!_butterLiquid->visible()) {
            _butterLiquid->setVisible(true);
            // Each share adds to the opacity that is already there, so the first one has to start
            // from 0 and not from what an earlier run left.
            _butterLiquid->setAlpha(0);
        }
        addAlpha(*_butterLiquid, value);
        break;
    case ToolAct::Egg: putIn(*_egg, value); break;
    case ToolAct::Lemon: putIn(*_lemon, value); break;
    case ToolAct::LemonLiquid:
        if (!_lemonLiquid->visible()) {
            _lemonLiquid->setVisible(true);
            _lemonLiquid->centreAt({});
        }
        _lemonLiquid->setAlpha(value);
        // The height is worked out from the base and not from the present one, so repeated calls
        // do not add up: 0.5 gives 470 and 1 gives 465.
        _contents->setY(CONTENTS_Y - RISE * value);
        break;
    case ToolAct::LemonLiquidMix:
        if (!_mix->visible()) {
            _mix->setVisible(true);
            _mix->setAlpha(0);
        }
        addAlpha(*_lemon, -GIVES_WAY * value);
        // Once addAlpha returns true for the mixed look, what is left of the lemon fades out by
        // itself.
        if (addAlpha(*_mix, value))
            tweenTo(_scope, *_lemon, 0.2s, {.alpha = 0});
        break;
    case ToolAct::Cover: cover(*_cover, LID, value); break;
    case ToolAct::Fog: fog(); break;
    case ToolAct::BoilW: boil(*_waterBoil); break;
    case ToolAct::BoilO: boil(*_oilBoil); break;
    }
}

void PotObj::putIn(Clip& layer, float mode) {
    if (mode == layer::HIDE) {
        layer.setVisible(false);
        return;
    }
    showAt(layer, layer.position());
    // The layer already lies at its resting place, and the tween brings it there from 50 above:
    // the egg, which rests at 30, starts at -20.
    if (mode == layer::DROP_IN)
        tweenFrom(_scope, layer, 0.2s, {.y = layer.y() - 50, .ease = Ease::BackOut});
    _cook.playSound(SOUND_MAT_PUTDOWN);
}

} // namespace game
