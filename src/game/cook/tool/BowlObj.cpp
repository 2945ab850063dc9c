/*
 * Shows a bowl whose layers are driven by the commands of act(). Powders grow by scale through
 * heap(), milk and dough come in by opacity, and the potato changes frames. A layer's visibility
 * is the record of whether it has arrived: init() hides them all, and reveal() raises each one
 * when it first appears.
 */
#include "game/cook/tool/BowlObj.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/CookServices.h"
#include "game/cook/Props.h"
#include "game/cook/material/CrossFade.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

Clip* addPart(Sprite& parent, std::string_view sequence, Point at = {}) {
    return addProp(parent, Assets::getAtlasFurther2(), sequence, at);
}

} // namespace

BowlObj::BowlObj(CookServices& cook) : _cook(cook) {
    _back = addPart(*this, "bowlB", {240, 500});
    _back->setTouchable(true);
    _contents = untouchable(addAt<Sprite>(*this, {240, 545}));
    _wheat = _contents->add<Clip>(Assets::getAtlasFurther2().textures("bowlWheat"));
    // heap() scales the wheat about this point: the middle across and 55 percent of the way down,
    // in whole units. A height of 100 gives 55.
    _wheat->setPivot({std::round(_wheat->width() / 2), std::round(_wheat->height() * 0.55F)});
    _rice = addPart(*_contents, "bowlRice", {35, 20});
    _milk = addPart(*_contents, "bowlMilk", {-10, 0});
    _sugar = addPart(*_contents, "bowlSugar", {0, 5});
    _salt = addPart(*_contents, "bowlSalt", {-30, -30});
    _baking = addPart(*_contents, "bowlBaking", {0, -40});
    _dough = addPart(*_contents, "bowlWheatMix");
    _potato = addPart(*_contents, "bowlSPotato");
    _front = addPart(*this, "bowlF", {240, 582});
    setVisible(false);
}

void BowlObj::init() {
    _scope.clear();
    _back->setCurrentFrame(0);
    _front->setCurrentFrame(0);
    _contents->setRotation(0);
    // Needed for more than looks: a layer left visible would make reveal() answer false, and it
    // would miss its reset and its place on top.
    for (const auto& layer : _contents->children())
        layer->setVisible(false);
    setVisible(true);
}

void BowlObj::destroy() {
    _scope.clear();
    setVisible(false);
}

void BowlObj::act(ToolAct key, float value, float value2) {
    switch (key) {
    case ToolAct::Wheat: heap(*_wheat, value); break;
    case ToolAct::Rice: heap(*_rice, value); break;
    case ToolAct::Sugar: heap(*_sugar, value); break;
    case ToolAct::Salt: heap(*_salt, value); break;
    case ToolAct::Baking: heap(*_baking, value); break;
    case ToolAct::Milk:
        reveal(*_milk);
        // Set after reveal(), so that the given amount decides the opacity on the first call too.
        _milk->setAlpha(value);
        break;
    case ToolAct::WheatMix:
        // All the contents turn together, 0.1 radian a stroke. Ten strokes one way make 1 radian,
        // and strokes the other way undo it.
        _contents->setRotation(_contents->rotation() + 0.1F * value2);
        // Only the first stroke starts the dough from nothing; later ones add to what is there.
        if (reveal(*_dough))
            _dough->setAlpha(0);
        // The wheat fades by its own factor and may not be gone when the dough is complete, so the
        // tween below clears the rest.
        addAlpha(*_wheat, -GIVES_WAY * value);
        if (addAlpha(*_dough, value))
            tweenTo(_scope, *_wheat, 0.2s, {.alpha = 0});
        break;
    case ToolAct::SPotato:
        reveal(*_potato);
        _potato->setCurrentFrame(0);
        // Starts 50 above its place and falls to it.
        tweenFrom(_scope, *_potato, 0.2s, {.y = _potato->y() - 50, .ease = Ease::BackOut});
        _cook.playSound(SOUND_MAT_PUTDOWN);
        break;
    case ToolAct::Pound:
        // Strokes 1 to 3 select frames 1 to 3; frame 0 is the potato before the first stroke.
        _potato->setCurrentFrame(static_cast<int>(value));
        // Each stroke is heard whole: the full bar that the last one brings stops the step's own sounds.
        playSound(SOUND_SAUCE_WRING_SHORT);
        break;
    }
}

bool BowlObj::reveal(Clip& layer) {
    if (layer.visible())
        return false;
    _contents->bringToFront(layer);
    showAt(layer, layer.position());
    return true;
}

void BowlObj::heap(Clip& layer, float amount) {
    // Only the first portion starts from zero. If 0.5 is followed by 1, the second tween grows on
    // from the size already reached.
    if (reveal(layer))
        layer.setScale(0);
    tweenTo(_scope, layer, 0.2s, {.scale = amount});
}

} // namespace game
