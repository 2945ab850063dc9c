#include "game/cook/step/ActMortar.h"

#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/tool/MortarObj.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;
using ToolAct = MortarObj::ToolAct;

namespace {

constexpr GuidePlace TO_MORTAR{{340, 430}, 145};
constexpr Point SHAKER_PLACE{350, 380};
constexpr int STIRS = 200;

} // namespace

ActMortar::ActMortar(CookServices& cook) : CookStep(cook) {
    const TextureAtlas& atlas = Assets::getAtlasFurther1();
    addProp(*this, atlas, "mortarShadow", {240, 620});
    _mortar = add<MortarObj>(cook);
    _sesame = addProp(*this, atlas, "mortarMat0");
    _pestle = addProp(*this, atlas, "mortarBat");
    _pestle->setPivot({_pestle->width() / 2, _pestle->height() * 0.9F});
    _spoon = addProp(*this, atlas, "mortarSpoon");
    _spoon->setPivot({30, 150});
    _sugar = addAt<PowderSObj>(*this, SHAKER_PLACE, cook, PowderSObj::SUGAR);
    _cinnamon = addAt<PowderSObj>(*this, SHAKER_PLACE, cook, PowderSObj::CINNAMON);
}

void ActMortar::init(int /*menu*/) {
    _mortar->init([this](int code, float /*value*/) {
        if (code == CallBackFunc::PHASE_ENDED)
            _grindReport.finished();
    });
    _grindReport = {};
    for (Clip* prop : {_pestle, _spoon, _sesame})
        prop->setVisible(false);

    const auto season = [this](std::string_view name, PowderSObj* shaker, ToolAct key) {
        return useTool(
            name, [shaker](const CallBackFunc& report) { shaker->init(report); },
            [this, key](float fraction) { _mortar->act(key, fraction); });
    };
    const Stir spoon{
        .tool = _spoon,
        .home = {350, 450},
        .inVessel = onto(_mortar),
        .moves = STIRS,
        .hintAt = {240, 510},
        .onStroke = [this](int /*count*/, int /*direction*/) { _mortar->act(ToolAct::SesameMix, 1.0F / STIRS); }};
    play({
        bringIn("addMat", {.prop = _sesame, .home = {400, 380}, .arrived = onto(_mortar), .hint = TO_MORTAR},
                [this] { _mortar->act(ToolAct::Sesame); })
            .preparedBy([this] { _sesame->setCurrentFrame(0); }),
        // The mortar's own pestle takes over from the one brought in, and the act goes on until it has ground.
        bringIn("sesameMash", {.prop = _pestle, .home = {400, 420}, .arrived = onto(_mortar), .hint = TO_MORTAR},
                [this] { _mortar->act(ToolAct::SesameMash); })
            .thenWait(0s),
        useTool("sesameMash", [this](const CallBackFunc& report) { _grindReport = report; }),
        season("sugar", _sugar, ToolAct::Sugar),
        season("cinnamon", _cinnamon, ToolAct::Cinnamon),
        stir("sesameMix", spoon, [this] { _cook.progressObj().clearEff(); }),
    });
}

void ActMortar::destroy() {
    CookStep::destroy();
    _mortar->destroy();
    _sugar->destroy();
    _cinnamon->destroy();
    for (Clip* prop : {_pestle, _spoon, _sesame})
        prop->setTouchable(false);
}

} // namespace game
