#include "game/cook/step/ActPan.h"

#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/cook/material/ChocoObj.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/tool/GasRangeObj.h"
#include "game/cook/tool/LayerMode.h"
#include "game/cook/tool/PanObj.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;
using ToolAct = PanObj::ToolAct;

namespace {

constexpr Text OPENING_LINE{
    .ko = "초콜렛을\n녹여보자!", .en = "Let's melt\n the chocolate.", .ja = "チョコレートを溶かしましょう."};
constexpr Point BRUSH_HOME{400, 354};

} // namespace

ActPan::ActPan(CookServices& cook)
    : StoveStep(cook, {420, 400}), _pan(cook.cookware<PanObj>()),
      _brush(addProp(*this, Assets::getAtlasFurther2(), "panMat0", BRUSH_HOME)),
      _water(addAt<LiquidObj>(*this, {360, 380}, cook, LiquidObj::WATER)),
      _chips(addAt<ChocoObj>(*this, {366, 376}, cook)), _paddle(addProp(*this, Assets::getAtlasCook(), "paddle")) {
    _paddle->setPivot({40, 125});
}

void ActPan::init(int type) {
    _cook.showBubble(OPENING_LINE);
    for (DisplayObject* prop : std::initializer_list<DisplayObject*>{_paddle, _brush})
        prop->setVisible(false);
    startStove();
    _pan.init();

    const auto heat = [this] {
        _pan.act(ToolAct::Boil);
        _pan.act(ToolAct::Fog);
    };
    play({
        useTool(
            "water", [this](const CallBackFunc& report) { _water->init(report); },
            [this](float poured) { _pan.act(ToolAct::Water, poured); })
            .thenWait(1s),
        lightFire(GasRangeObj::CIRCLE, heat),
        happen("iron", [this] { _pan.act(ToolAct::Iron); }),
        awaitTool(
            "choco", [this, type](const CallBackFunc& report) { _chips->init(report, type); },
            [this, type] { _pan.act(ToolAct::Choco, static_cast<float>(type)); }),
        meltChocolate(),
        bringIn("addMat", {.prop = _brush, .home = BRUSH_HOME, .arrived = onto(&_pan), .hint = {{340, 430}, 145}},
                [this] { _pan.act(ToolAct::Brush, brush::DIP); })
            .preparedBy([this] { _brush->setCurrentFrame(0); }),
        dipBrush(),
    });
}

void ActPan::destroy() {
    StoveStep::destroy();
    _pan.destroy();
    for (DisplayObject* prop : std::initializer_list<DisplayObject*>{_paddle, _brush})
        prop->setTouchable(false);
    _water->destroy();
    _chips->destroy();
}

Act ActPan::meltChocolate() {
    constexpr int STROKES = 100;
    const Stir how{.tool = _paddle,
                   .home = {360, 360},
                   .inVessel = onto(&_pan),
                   .moves = STROKES,
                   .hintAt = {240, 510},
                   .turning = true,
                   .keptTurning = &_turning,
                   .onStroke =
                       [this](int /*count*/, int direction) {
                           _pan.act(ToolAct::ChocoMix, 1.0F / STROKES, static_cast<float>(direction));
                       },
                   .silencedAtEnd = false,
                   .fadeTime = 0.5s};
    return stir("chocoMix", how, [this] { _cook.progressObj().clearEff(); });
}

Act ActPan::dipBrush() {
    const TakeOut how{.prop = _brush,
                      .from = &_pan,
                      .row = BRUSH_HOME.y,
                      .hint = {{140, 430}, 205},
                      .onGrab = [this] { _pan.act(ToolAct::Brush, brush::HIDE); },
                      .onMiss = [this] { _pan.act(ToolAct::Brush, brush::SHOW); }};
    return takeOut("removeMat", how, {}).preparedBy([this] { _brush->setCurrentFrame(1); }).thenWait(0.7s);
}

} // namespace game
