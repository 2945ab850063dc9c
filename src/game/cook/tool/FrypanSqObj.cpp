/*
 * Runs a square pan in which butter is drawn and pieces are then roasted with a turner. act()
 * passes commands on to the butter, the boiling animation, the steam or the roaster. For roasting,
 * bringTurner() starts the roaster and connects the touches, followTurner() turns movement over a
 * piece into ticks, and takeTurner() ends it all, either on command or when the roaster reports
 * that it is done. Each counted tick reaches the owner through _callBackFunc.
 */
#include "game/cook/tool/FrypanSqObj.h"

#include "engine/display/Touch.h"
#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/CookServices.h"
#include "game/cook/Gestures.h"
#include "game/cook/Props.h"
#include "game/cook/ani/BoilAni.h"
#include "game/cook/ani/FogAni.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/material/DrawSauceObj.h"
#include "game/cook/tool/LayerMode.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr Seconds TICK_EVERY = 0.1s;
constexpr int TICKS_TO_A_SWISH = 20;
constexpr Point TURNER_HOME{300, 420};
constexpr Point HINT_AT{240, 500};

const TextureAtlas& atlas() {
    return Assets::getAtlasFurther3();
}

/// The pan, and in it the butter.
DrawSauceObj* addPanAndButter(Sprite& pan, CookServices& cook) {
    // Called while _butterSq is being initialised, so the pan and butter lie below the animation,
    // pieces and turner that the later members add.
    untouchable(addCentred(pan, {240, 500}, atlas().texture("frypanSq0000")));
    return untouchable(addAt<DrawSauceObj>(pan, {103, 400}, cook, CallBackFunc{}, atlas().texture("frypanSqOil0000"),
                                           atlas().texture("drawer0000")));
}

} // namespace

FrypanSqObj::FrypanSqObj(CookServices& cook)
    : Vessel(cook), _butterSq(addPanAndButter(*this, cook)),
      _boilAni(untouchable(addAt<BoilAni>(*this, {240, 470}, BoilAni::FRYPAN_YELLOW))),
      _roaster(PhisicsWhisk::TOOL_TOASTER, {{add<ChangeObj>(atlas().textures("roastSqMat0"))}}, TICK_EVERY),
      _turner(addProp(*this, atlas(), "turner")) {
    addFog({230, 350});
    untouchable(addCentred(*this, {239, 605}, atlas().texture("frypanSqC0000")));
    // The rim lies over the pieces, and the turner and the steam over the rim.
    bringToFront(*_turner);
    bringToFront(*_fogAni);
    // Makes position() refer to this point of the picture, the one that followTurner() tests
    // against the pieces and hands to the physics.
    _turner->setPivot({40, 210});
}

void FrypanSqObj::init(CallBackFunc callback, int /*variant*/) {
    // Whatever the last dish left, butter, pieces, turner and steam, goes.
    destroy();
    _callBackFunc = std::move(callback);
    setVisible(true);
}

void FrypanSqObj::destroy() {
    Vessel::destroy();
    _boilAni->destroy();
    _turnerScope.clear();
    // Clearing the scope is followed by ending the tweens on the turner, so no slide or fade goes
    // on working on a hidden clip.
    killTweensOf(*_turner);
    _turner->setVisible(false);
    _roaster.destroy();
    _butterSq->destroy();
}

void FrypanSqObj::stamp(Point onStage) {
    _butterSq->stamp(onStage);
}

void FrypanSqObj::act(ToolAct key, float value, float value2, const RoastShape& shape) {
    switch (key) {
    case ToolAct::Butter:
        _butterSq->init();
        // The code and value are ignored: whatever the butter reports counts as its end.
        _butterSq->setFunc([this](int /*code*/, float /*value*/) { finishDraw(); });
        break;
    case ToolAct::AddRoastMat: _roaster.add(static_cast<std::size_t>(value), shape); break;
    case ToolAct::ShowRoastMat: _roaster.show(true); break;
    case ToolAct::HideRoastMat: _roaster.show(false); break;
    case ToolAct::Boil: _boilAni->init(); break;
    case ToolAct::Fog: fog(); break;
    // A value other than START takes the turner away. value2 matters only for START, as the total
    // handed to the roaster.
    case ToolAct::Turner: value == turner::START ? bringTurner(static_cast<int>(value2)) : takeTurner(); break;
    case ToolAct::RemovePhisics: _roaster.clear(); break;
    }
}

void FrypanSqObj::bringTurner(int total) {
    _cook.showRotGuide(HINT_AT);
    // Drops an unfinished fade and an earlier touch handler, so that a second call does not leave
    // two handlers moving the turner.
    _turnerScope.clear();
    slideIn(_turnerScope, *_turner, TURNER_HOME);
    _turner->setTouchable(true);
    // Touches are connected only after the entrance time, so a drag does not pull against the
    // slide.
    _turnerScope.after(ENTRANCE_TIME, [this] {
        _turnerScope.on(_turner->touched, wholeTouches([this](const Touch& touch) { followTurner(touch); }));
    });
    _roaster.start(
        total, [this] { takeTurner(); },
        [this](int count) {
            // Counts 1, 21 and 41 make the sound. Testing for 1 instead of 0 lets it be heard at
            // the start, not first after 20 ticks.
            if (count % TICKS_TO_A_SWISH == 1)
                _cook.soundWhisk();
            _callBackFunc();
        });
}

void FrypanSqObj::takeTurner() {
    _cook.hideRotGuide();
    // The player may still be holding the turner. The handler goes with the scope in the next
    // line, so the end of that touch would not reach the physics unless it is sent here.
    _roaster.phisics().act(TouchPhase::Ended);
    _turnerScope.clear();
    // Must follow the clearing, as the fade lives in the same scope.
    fadeOut(_turnerScope, *_turner, 0.5s);
    _roaster.stop();
}

void FrypanSqObj::followTurner(const Touch& touch) {
    if (touch.began()) {
        _cook.hideRotGuide();
        _roaster.phisics().act(TouchPhase::Began, _turner->position());
    } else if (touch.moved()) {
        _turner->moveBy(touch.movement());
        _roaster.phisics().act(TouchPhase::Moved, _turner->position());
        // The physics gets the position within the pan, but the test for a piece needs it on the
        // stage. Ticks come from movement alone, so holding the turner still over a piece roasts
        // nothing.
        if (_roaster.onPiece(toStage(_turner->position())))
            _roaster.tick();
    } else {
        _roaster.phisics().act(TouchPhase::Ended);
    }
}

} // namespace game
