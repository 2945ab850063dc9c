#include "game/cook/step/ActGrill.h"

#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/tool/GasRangeObj.h"
#include "game/cook/tool/GrillObj.h"
#include "game/cook/tool/LayerMode.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;
using ToolAct = GrillObj::ToolAct;

namespace {

constexpr Point MAT_HOME{430, 360};
constexpr int TOTAL_ROAST = 100;
/// A long piece: sixteen edges round an upright ellipse.
constexpr RoastShape ROAST_PIECE{.mass = 2, .xRadius = 25, .yRadius = 55, .edges = 16, .allowRotation = true};

bool offTheGrill(Point at) {
    return at.x < 100 && at.y >= 200 && at.y <= 550;
}

} // namespace

ActGrill::ActGrill(CookServices& cook)
    : StoveStep(cook, {420, 400}), _grill(cook.cookware<GrillObj>()),
      _curMat(addProp(*this, Assets::getAtlasFurther3(), "grillMat0", MAT_HOME)),
      _salt(addAt<PowderSObj>(*this, {400, 400}, cook, PowderSObj::SALT)),
      _pepper(addAt<PowderSObj>(*this, {400, 400}, cook, PowderSObj::PEPPER)) {}

void ActGrill::init(int /*arg*/) {
    startStove();
    _curMat->setVisible(false);
    _curMat->setCurrentFrame(0);
    _roastReport = {};
    _grill.init([this](int /*code*/, float /*value*/) {
        if (_cook.progressObj().incBar())
            _roastReport.finished();
    });
    play({
        lightFire(GasRangeObj::GRIDIRON),
        layOn(),
        season("salt", _salt, 0),
        season("pepper", _pepper, 1),
        roast(),
        liftOff(),
    });
}

void ActGrill::destroy() {
    StoveStep::destroy();
    _salt->destroy();
    _pepper->destroy();
    _grill.destroy();
    _curMat->setTouchable(false);
}

Act ActGrill::layOn() {
    const Drag how{.prop = _curMat,
                   .home = MAT_HOME,
                   .arrived = onto(&_grill),
                   .hint = {{340, 430}, 145},
                   .atFinger = true,
                   .backIn = 0.1s};
    return bringIn("addMat", how, [this] {
        _grill.act(ToolAct::AddRoastMat, 0, 0, ROAST_PIECE);
        _grill.act(ToolAct::Fog);
        _cook.playSound(SOUND_FRYPAN_OIL1, SoundMgr::RUNNING);
    });
}

Act ActGrill::season(std::string_view name, PowderSObj* shaker, std::size_t layer) {
    const ToolAct key = layer == 0 ? ToolAct::Salt : ToolAct::Pepper;
    return useTool(
        name, [shaker](const CallBackFunc& report) { shaker->init(report); },
        [this, key, layer](float fraction) { _grill.act(key, static_cast<float>(layer), fraction); });
}

Act ActGrill::roast() {
    const auto start = [this](const CallBackFunc& report) {
        _roastReport = report;
        _cook.progressObj().initBar(TOTAL_ROAST);
        _grill.act(ToolAct::Turner, turner::START, TOTAL_ROAST);
    };
    return useTool("roastMat", start, {}, [this] { _cook.progressObj().incScore(); });
}

Act ActGrill::liftOff() {
    const TakeOut how{.prop = _curMat,
                      .from = &_grill,
                      .row = 354,
                      .hint = {{140, 430}, 205},
                      .onGrab = [this] { _grill.act(ToolAct::HideRoastMat); },
                      .onMiss = [this] { _grill.act(ToolAct::ShowRoastMat); },
                      .out = offTheGrill,
                      .hintAgainAfter = 0.1s};
    const auto lifted = [this] {
        _cook.stopSound();
        _grill.act(ToolAct::RemovePhisics);
    };
    return takeOut("removeMat", how, lifted).preparedBy([this] { _curMat->setCurrentFrame(1); });
}

} // namespace game
