/*
 * Shows a pan whose ingredients are layers inside _matSp, driven by the commands of act(). The
 * first portion of an ingredient brings its layer to the top, and stirring then fades the
 * ingredients while the mixed syrup and a turning eddy come in. Visibility marks what has arrived,
 * so init() must hide the layers before each run. The picked material in the cook's choices
 * decides the frames.
 */
#include "game/cook/tool/FrypanObj.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/CookServices.h"
#include "game/cook/Props.h"
#include "game/cook/material/CrossFade.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr Point CENTRE{240, 495};

Clip* addPart(Sprite& parent, std::string_view sequence, Point at = {}) {
    return addProp(parent, Assets::getAtlasCook2(), sequence, at);
}

} // namespace

// Members are initialised in the order the class declares them, and this list relies on it: _matSp
// must exist before its layers, and _surface before the eddy.
FrypanObj::FrypanObj(CookServices& cook)
    : Vessel(cook), _body(addPart(*this, "frypan", CENTRE)), _matSp(addAt<Sprite>(*this, CENTRE)),
      _water(addPart(*_matSp, "frypanWater")), _sugar(addPart(*_matSp, "frypanSugar")),
      _syrup(addPart(*_matSp, "frypanSyrup", {40, 0})), _pigment(addPart(*_matSp, "frypanPigment")),
      _waterMix(addPart(*_matSp, "frypanWaterMix")), _surface(addAt<Sprite>(*_matSp, {1, 6})),
      _eddy(addPart(*_surface, "frypanEddy")) {
    _body->setTouchable(true);
    // The flattening sits on the parent. On the eddy itself, the squashed shape would turn with
    // it.
    _surface->setScaleY(0.52F);
    addPart(*this, "frypanF", {240, 555});
    addPart(*this, "frypanH", {240, 695});
    addFog({230, 350});
}

void FrypanObj::init() {
    _scope.clear();
    for (const auto& layer : _matSp->children())
        layer->setVisible(false);
    setVisible(true);
}

void FrypanObj::act(ToolAct key, float value, float value2) {
    switch (key) {
    case ToolAct::Water:
        reveal(*_water);
        _water->setAlpha(value);
        // Water spreads as it rises: 0 gives half size, 0.5 gives 0.75 and 1 full size.
        _water->setScale(std::lerp(0.5F, 1.0F, value));
        break;
    case ToolAct::Sugar: heap(*_sugar, value, 0); break;
    case ToolAct::Syrup:
        reveal(*_syrup);
        _syrup->setAlpha(value);
        break;
    // The frame is one less than in the mixed syrup: an mMat of 3 shows frame 2 here and frame 3
    // in mix().
    case ToolAct::Pigment: heap(*_pigment, value, _cook.choices().mMat - 1); break;
    case ToolAct::WaterMix:
        // mix() goes first because on the first stroke each call raises its own layer; the other
        // way round, the syrup would cover the eddy.
        mix(value);
        swirl(value2);
        break;
    case ToolAct::Fog: fog(); break;
    }
}

bool FrypanObj::reveal(DisplayObject& layer) {
    if (layer.visible())
        return false;
    _matSp->bringToFront(layer);
    layer.setVisible(true);
    layer.setAlpha(0);
    return true;
}

void FrypanObj::heap(Clip& layer, float scale, int frame) {
    if (reveal(layer)) {
        layer.setCurrentFrame(frame);
        // reveal() leaves the layer transparent for those that fade in. A heap grows instead, so
        // it is made opaque at scale 0.
        layer.setAlpha(1);
        layer.setScale(0);
    }
    tweenTo(_scope, layer, 0.2s, {.scale = scale});
}

void FrypanObj::mix(float step) {
    if (reveal(*_waterMix))
        _waterMix->setCurrentFrame(_cook.choices().mMat);
    const bool mixed = addAlpha(*_waterMix, step);
    // Ingredients that were not added are faded too, but stay hidden, since only reveal() shows a
    // layer. When the mix is complete, the tween removes what is left of the others.
    for (Clip* ingredient : {_water, _sugar, _syrup, _pigment}) {
        addAlpha(*ingredient, -GIVES_WAY * step);
        if (mixed)
            tweenTo(_scope, *ingredient, 0.2s, {.alpha = 0});
    }
}

// The eddy reaches full strength in about 25 strokes. Each stroke aims 110 degrees on from the
// present angle, not from the last target, so quick strokes do not pile up.
void FrypanObj::swirl(float direction) {
    if (reveal(*_surface))
        _eddy->setRotation(0);
    addAlpha(*_surface, 0.04F);
    // Aiming well ahead lets the syrup run on for a moment after the paddle has stopped.
    tweenTo(_scope, *_eddy, 0.8s, {.rotation = _eddy->rotation() + direction * radians(110)});
}

} // namespace game
