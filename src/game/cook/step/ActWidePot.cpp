/*
 * Runs the wide-pot step as a list of acts: water, fire, four ingredients, sauce and stirring. The
 * loose props carry the player's gestures, and their callbacks change the pot's picture through
 * _widePotObj.act(), which takes a layer, an amount and, for the ingredients, an index. The pot
 * comes from the cook's cookware and is reset in init() before the acts are built.
 */
#include "game/cook/step/ActWidePot.h"

#include "game/base/Assets.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/cook/material/LiquidObj.h"
#include "game/custom/ColorConst.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;
using ToolAct = WidePotObj::ToolAct;

namespace {

constexpr Point HOME{400, 360};
constexpr Point BESIDE_POT{350, 350};

} // namespace

ActWidePot::ActWidePot(CookServices& cook) : StoveStep(cook, {420, 370}), _widePotObj(cook.cookware<WidePotObj>()) {
    // The clips are stored under the number in their picture's name, and addMat() uses that same
    // number for the clip and for the pot's layer.
    for (int index = 0; index < WidePotObj::MATS; ++index)
        _mats.at(static_cast<std::size_t>(index)) =
            addProp(*this, Assets::getAtlasFurther1(), "widePotMat" + std::to_string(index));
    _waterObj = addAt<LiquidObj>(*this, BESIDE_POT, cook, LiquidObj::WATER);
    _bowlObj = addAt<LiquidObj>(*this, BESIDE_POT, cook, LiquidObj::BOWL_SAUCE, "bowlS");
    _paddle = addProp(*this, Assets::getAtlasCook(), "paddle");
    _paddle->setPivot({40, 210});
}

void ActWidePot::init(int /*variant*/) {
    startStove();
    for (Clip* mat : _mats)
        mat->setVisible(false);
    _paddle->setVisible(false);
    _widePotObj.init();

    // Makes the progress callback for a pouring tool. The layer is captured by value because the
    // callback is used long after this lambda has returned.
    const auto into = [this](ToolAct layer) { return [this, layer](float poured) { _widePotObj.act(layer, poured); }; };
    play({
        useTool(
            "water", [this](const CallBackFunc& report) { _waterObj->init(report); }, into(ToolAct::Water)),
        lightFire(GasRangeObj::CIRCLE,
                  [this] {
                      // Both start with the flame: the water poured in the act before begins to
                      // boil, and the pot begins to steam.
                      _widePotObj.act(ToolAct::Boil);
                      _widePotObj.act(ToolAct::Fog);
                  }),
        addMat(0),
        addMat(1),
        addMat(2),
        addMat(3),
        useTool(
            "sauce", [this](const CallBackFunc& report) { _bowlObj->init(report, {.rgb = ColorConst::RED}); },
            into(ToolAct::Sauce)),
        stirPot(),
    });
}

void ActWidePot::destroy() {
    StoveStep::destroy();
    _widePotObj.destroy();
    for (Clip* mat : _mats)
        mat->setTouchable(false);
    _paddle->setTouchable(false);
    _waterObj->destroy();
    _bowlObj->destroy();
}

// Builds the act for one ingredient. The index must lie below WidePotObj::MATS, since at() throws
// otherwise; init() uses 0 to 3.
Act ActWidePot::addMat(int index) {
    const Drag in{.prop = _mats.at(static_cast<std::size_t>(index)),
                  .home = HOME,
                  .arrived = onto(&_widePotObj),
                  .hint = {{340, 410}, 145}};
    // The amount is 0, as an ingredient drops in whole; the index goes in the third argument, as a
    // float.
    return bringIn("addMat", in, [this, index] { _widePotObj.act(ToolAct::Mat, 0, static_cast<float>(index)); });
}

Act ActWidePot::stirPot() {
    // Also the divisor below: 200 strokes of 0.005 add up to a full mix of 1.
    constexpr int STROKES = 200;
    const Stir how{
        .tool = _paddle,
        .home = {350, 450},
        .inVessel = onto(&_widePotObj),
        .moves = STROKES,
        .hintAt = {240, 470},
        .onStroke = [this](int /*count*/, int /*direction*/) { _widePotObj.act(ToolAct::WaterMix, 1.0F / STROKES); }};
    return stir("waterMix", how, [this] { _cook.progressObj().clearEff(); });
}

} // namespace game
