/*
 * Shows a mortar whose layers are revealed by the step's commands, and runs the grinding by itself
 * once the pestle is offered. Touches on the pestle go through the stroke detector to grind, which
 * advances the bar, and the full bar leads to the report. Two scopes split the work: one holds the
 * animations, the other the touch listener and the delayed report. Both init and destroy clear the
 * two of them.
 */
#include "game/cook/tool/MortarObj.h"

#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "engine/motion/Tween.h"
#include "engine/particles/ParticleSystem.h"
#include "game/base/Assets.h"
#include "game/cook/CookServices.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/cook/material/ChangeObj.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr Point GRINDING{240, 550};
constexpr int GRIND_TOTAL = 10;

} // namespace

MortarObj::MortarObj(CookServices& cook) : _cook(cook), _strokes(500, 580) {
    const TextureAtlas& atlas = Assets::getAtlasFurther1();
    addCentred(*this, {240, 530}, atlas.texture("mortar0000"));
    _contents = untouchable(addAt<Sprite>(*this, {240, 540}));
    _sesame = untouchable(_contents->add<ChangeObj>(atlas.textures("mortarSesame")));
    _sugar = untouchable(addCentred(*_contents, {}, atlas.texture("mortarSalt0000")));
    _cinnamon = untouchable(addCentred(*_contents, {-20, 5}, atlas.texture("mortarCinnamon0000")));
    _sesameMix = untouchable(addCentred(*_contents, {0, -10}, atlas.texture("mortarSesameMix0000")));
    _pestle = add<Image>(atlas.texture("mortarBat0000"));
    // The pivot sits near the pestle's lower end, so that GRINDING is where this end rests. A
    // picture 200 points high would pivot 180 points down.
    _pestle->setPivot({_pestle->width() / 2, _pestle->height() * 0.9F});
    _pestle->setPosition(GRINDING);
    _pestle->setTouchable(false);
    _burst = Assets::particles("ParticleConfigMortarSesame", Assets::getAtlasPng().texture("sesamePs0000"));
    _burst->setEmitter({240, 560});
    _burst->setTouchable(false);
    addChild(_burst);
    // Added last, this part lies over the contents, the pestle and the burst. It takes no touches,
    // so it does not keep them from the pestle behind it.
    addCentred(*this, {240, 572}, atlas.texture("mortarC0000"))->setTouchable(false);
    setVisible(false);
}

void MortarObj::init(CallBackFunc callback) {
    // Clearing comes first, so that no animation or pending report from the last run acts on the
    // layers reset below.
    _scope.clear();
    _grinding.clear();
    _callBackFunc = std::move(callback);
    for (DisplayObject* layer : std::initializer_list<DisplayObject*>{_pestle, _sugar, _cinnamon, _sesameMix})
        layer->setVisible(false);
    _sesame->destroy();
    _burst->clear();
    setVisible(true);
}

void MortarObj::destroy() {
    _scope.clear();
    _grinding.clear();
    _burst->clear();
    _pestle->setTouchable(false);
    _sesame->destroy();
    setVisible(false);
}

void MortarObj::act(ToolAct key, float value) {
    switch (key) {
    case ToolAct::Sesame:
        _sesame->init();
        dropIn(_scope, *_sesame, {}, 0.2s, 50);
        playSound(SOUND_MAT_PUTDOWN);
        break;
    case ToolAct::Sugar: heapUp(*_sugar, value); break;
    case ToolAct::Cinnamon: heapUp(*_cinnamon, value); break;
    case ToolAct::SesameMash:
        offerPestle();
        playSound(SOUND_MAT_PUTDOWN);
        break;
    case ToolAct::SesameMix:
        if (!_sesameMix->visible()) {
            _sesameMix->setVisible(true);
            _sesameMix->setAlpha(0);
        }
        // The value is added to the opacity, unlike the sugar's, which is a total. Four stirs of
        // 0.25 bring the paste from 0 to 1.
        _sesameMix->setAlpha(_sesameMix->alpha() + value);
        break;
    }
}

void MortarObj::offerPestle() {
    _cook.progressObj().initBar(GRIND_TOTAL);
    _cook.showShakeGuide({{300, 400}, 90});
    showAt(*_pestle, GRINDING);
    _pestle->setTouchable(true);
    // A fresh detector keeps half a stroke from an earlier grinding out of this count.
    _strokes = UpAndDown{500, 580};
    _grinding.on(_pestle->touched, wholeTouches([this](const Touch& touch) {
                     if (touch.began()) {
                         _strokes.arm();
                         playSound(SOUND_TOUCH);
                     } else if (touch.moved() && _strokes.follow(*_pestle, touch.movement().y)) {
                         // Only vertical movement is passed to the detector, so a sideways drag
                         // grinds nothing.
                         grind();
                     }
                 }));
}

void MortarObj::grind() {
    _cook.hideShakeGuide();
    _burst->start(0.1s);
    // Each stroke adds a tenth, so the ten strokes that fill the bar also complete the overlap.
    _sesame->overlap(1.0F / GRIND_TOTAL);
    playSound(SOUND_EGG_MIX_IN);
    if (!_cook.progressObj().incBar())
        return;
    _cook.progressObj().clearEff();
    fadeOut(_scope, *_pestle, 0.5s);
    // The report waits for the fade to end. Because the timer belongs to _grinding, an init or
    // destroy within that half second cancels it.
    _grinding.after(0.5s, [this] {
        // The pestle stops listening only now, so that strokes in the fade grind on without a second report.
        _grinding.clear();
        _callBackFunc.phaseEnded();
    });
}

// The fraction is the size to reach, not an increase: 0.3 and then 0.6 ends at 0.6. A hidden heap
// starts from nothing.
void MortarObj::heapUp(Image& heap, float fraction) {
    if (!heap.visible()) {
        showAt(heap, heap.position());
        heap.setScale(0);
    }
    tweenTo(_scope, heap, 0.2s, {.scale = fraction});
}

} // namespace game
