#include "game/cook/step/ActFrypan.h"

#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PigmentObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/material/SauceObj.h"
#include "game/cook/tool/FrypanObj.h"
#include "game/cook/tool/GasRangeObj.h"
#include "game/custom/ColorConst.h"
#include "game/util/Layout.h"

#include <array>

namespace game {

using namespace engine;
using ToolAct = FrypanObj::ToolAct;

namespace {

constexpr Text OPENING_LINE{.ko = "사탕을\n만들자!", .en = "Let's make candy!", .ja = "キャンディを\n作ろう!"};
constexpr Point BESIDE_PAN{350, 350};
/// For the kinds of candy from 1 on.
constexpr std::array COLOURINGS{ColorConst::GREEN, ColorConst::ORNAGE, ColorConst::BROWN};

auto into(FrypanObj& pan, ToolAct ingredient) {
    return [&pan, ingredient](float fraction) { pan.act(ingredient, fraction); };
}

} // namespace

ActFrypan::ActFrypan(CookServices& cook)
    : StoveStep(cook, {420, 400}), _pan(cook.cookware<FrypanObj>()),
      _waterObj(addAt<LiquidObj>(*this, BESIDE_PAN, cook, LiquidObj::WATER)),
      _sugarObj(addAt<PowderSObj>(*this, BESIDE_PAN, cook, PowderSObj::SUGAR)),
      _syrupObj(addAt<SauceObj>(*this, BESIDE_PAN, cook, SauceObj::TYPE_TUBE, "syrupS")),
      _pigmentObj(addAt<PigmentObj>(*this, {330, 330}, cook, "pigment")),
      _paddle(addProp(*this, Assets::getAtlasCook(), "paddle")) {
    _paddle->setPivot({40, 210});
}

void ActFrypan::init(int kind) {
    _cook.showBubble(OPENING_LINE);
    startStove();
    _paddle->setVisible(false);
    _pan.init();

    std::vector acts{
        lightFire(GasRangeObj::CIRCLE),
        useTool(
            "water", [this](const CallBackFunc& report) { _waterObj->init(report); }, into(_pan, ToolAct::Water),
            [this] { _pan.act(ToolAct::Fog); }),
        useTool(
            "sugar", [this](const CallBackFunc& report) { _sugarObj->init(report); }, into(_pan, ToolAct::Sugar)),
        useTool(
            "syrup", [this](const CallBackFunc& report) { _syrupObj->init(report, ColorConst::YELLOW); },
            into(_pan, ToolAct::Syrup)),
    };
    if (kind > 0)
        acts.push_back(addColouring(kind));
    acts.push_back(stirSmooth());
    play(std::move(acts));
}

void ActFrypan::destroy() {
    StoveStep::destroy();
    _pan.destroy();
    _paddle->setTouchable(false);
    _waterObj->destroy();
    _sugarObj->destroy();
    _syrupObj->destroy();
    _pigmentObj->destroy();
}

Act ActFrypan::addColouring(int kind) {
    const auto offer = [this, colouring = kind - 1](const CallBackFunc& report) {
        _pigmentObj->init(report, COLOURINGS.at(static_cast<std::size_t>(colouring)), colouring);
    };
    return useTool("pigment", offer, into(_pan, ToolAct::Pigment));
}

Act ActFrypan::stirSmooth() {
    constexpr int STROKES = 200;
    constexpr int STROKES_TO_A_SWISH = 30;
    const auto stroke = [this](int count, int direction) {
        _pan.act(ToolAct::WaterMix, 1.0F / STROKES, static_cast<float>(direction));
        if (count % STROKES_TO_A_SWISH == 1)
            _cook.soundWhisk();
    };
    const Stir how{.tool = _paddle,
                   .home = {360, 500},
                   .inVessel = onto(_pan.body()),
                   .moves = STROKES,
                   .hintAt = {240, 500},
                   .turning = true,
                   .onStroke = stroke};
    return stir("waterMix", how, [this] { _cook.progressObj().incScore(); });
}

} // namespace game
