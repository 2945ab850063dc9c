/*
 * Stacks the parts of a saucepan from back to front and changes them as the step commands. Water,
 * bowl and brush start hidden at init, and each command reveals or animates its own layer. Delayed
 * effects, such as the brush's lift and the fog over the chocolate, run on the shared scope, which
 * init clears.
 */
#include "game/cook/tool/PanObj.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/CookServices.h"
#include "game/cook/Props.h"
#include "game/cook/ani/BoilAni.h"
#include "game/cook/material/CrossFade.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

/// How much of the brush goes under.
constexpr float DIP = 0.6F;

Clip* addPart(Sprite& parent, std::string_view sequence, Point at = {}) {
    return addProp(parent, Assets::getAtlasFurther2(), sequence, at);
}

} // namespace

PanObj::PanObj(CookServices& cook) : Vessel(cook) {
    addPart(*this, "panB", {240, 460})->setTouchable(true);
    _water = addPart(*this, "panWater", {240, 490});
    _boilAni = addAt<BoilAni>(*this, {240, 470}, BoilAni::POT_WATER);
    // The bowl is in two halves, with the chocolate's sprite added between them, so that the
    // chocolate lies inside the bowl.
    _ironB = addPart(*this, "panBowlB", {240, 485});
    _matSp = untouchable(addAt<Sprite>(*this, {240, 495}));
    _choco = addPart(*_matSp, "panChoco");
    _chocoMix = addPart(*_matSp, "panChocoMix");
    _ironF = addPart(*this, "panBowlF", {240, 535});
    auto* holder = untouchable(addAt<Sprite>(*this, {190, 300}));
    _brush = untouchable(holder->add<Clip>(Assets::getAtlasFurther2().textures("panMat0")));
    // The clip is as large as the brush, so whatever moves below its edge vanishes. Lowered by 0.6
    // of its height, the brush shows only its upper 0.4 and seems to be under the surface.
    holder->setClipRect(Rect{0, 0, _brush->width(), _brush->height()});
    addPart(*this, "panF", {240, 559});
    addPart(*this, "panH", {240, 690});
    addFog({230, 350});
}

void PanObj::init() {
    _scope.clear();
    _matSp->setRotation(0);
    for (Clip* layer : {_water, _ironB, _ironF, _choco, _chocoMix, _brush})
        layer->setVisible(false);
    setVisible(true);
}

void PanObj::destroy() {
    Vessel::destroy();
    _boilAni->destroy();
}

void PanObj::act(ToolAct key, float value, float value2) {
    switch (key) {
    case ToolAct::Water:
        if (!_water->visible()) {
            showAt(*_water, _water->position());
            _water->setScale(0);
        }
        // The value is the scale to reach, not an addition, so repeated commands must pass a
        // growing total.
        tweenTo(_scope, *_water, 0.2s, {.scale = value});
        break;
    case ToolAct::Iron:
        for (Clip* half : {_ironB, _ironF})
            dropIn(_scope, *half, half->position());
        _cook.playSound(SOUND_IRON_PUT);
        break;
    case ToolAct::Boil: boil(*_boilAni); break;
    case ToolAct::Fog: fog(); break;
    case ToolAct::Choco:
        showAt(*_choco, _choco->position());
        _choco->setCurrentFrame(static_cast<int>(value));
        // The melted layer gets the same frame now, while still hidden, so that it matches the
        // kind when ChocoMix reveals it.
        _chocoMix->setCurrentFrame(static_cast<int>(value));
        _scope.after(1s, [this] { fog(); });
        break;
    case ToolAct::ChocoMix:
        // The turn acts on the parent sprite, so solid and melted chocolate rotate together.
        // Strokes in opposite directions cancel out.
        _matSp->setRotation(_matSp->rotation() + value2 * 0.1F);
        if (!_chocoMix->visible()) {
            _chocoMix->setVisible(true);
            _chocoMix->setAlpha(0);
        }
        addAlpha(*_chocoMix, value);
        break;
    case ToolAct::Brush: brush(static_cast<int>(value)); break;
    }
}

void PanObj::brush(int mode) {
    switch (mode) {
    case 0:
        showAt(*_brush, {});
        _brush->setCurrentFrame(0);
        tweenTo(_scope, *_brush, 0.3s, {.y = DIP * _brush->height()});
        _cook.playSound(SOUND_EGG_MIX_IN);
        // The dip takes 0.3 seconds, so the brush rests below for 0.2 before it lifts.
        _scope.after(0.5s, [this] { brush(1); });
        break;
    case 1:
        // The coated frame is set before the rise, while the lower part is still clipped.
        _brush->setCurrentFrame(1);
        tweenTo(_scope, *_brush, 0.2s, {.y = 0});
        break;
    case 2: _brush->setVisible(true); break;
    default: _brush->setVisible(false); break;
    }
}

} // namespace game
