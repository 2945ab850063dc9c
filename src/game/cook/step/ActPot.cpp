/*
 * Runs a pot-cooking step as one list of acts given to play(). The constructor adds the props once
 * and takes the pot from the cook's cookware; init() then resets the pot, hides the bare props and
 * builds the list. The props deal with the player's gestures, while what shows inside the pot is
 * changed by calling _pot.act() from their callbacks, with a fraction where the change is gradual.
 */
#include "game/cook/step/ActPot.h"

#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/cook/ani/ButterAni.h"
#include "game/cook/ani/EggAni.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/tool/GasRangeObj.h"
#include "game/cook/tool/PotObj.h"
#include "game/custom/ColorConst.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;
using ToolAct = PotObj::ToolAct;

namespace {

constexpr Text OPENING_LINE{
    .ko = "우유크림을\n만들자.", .en = "Let's make\n milk cream.", .ja = "ミルククリームを\n作ろう."};
constexpr Point LEMON_HOME{400, 360};

} // namespace

// Members are initialised in the order the header declares them, and those after the pot add
// themselves as children, so that order also settles which prop lies above which.
ActPot::ActPot(CookServices& cook)
    : StoveStep(cook, {420, 370}), _pot(cook.cookware<PotObj>()), _egg(addAt<EggAni>(*this, {430, 320}, cook)),
      _butter(addAt<ButterAni>(*this, {312, 412})),
      _lemon(addProp(*this, Assets::getAtlasFurther2(), "potMat0", LEMON_HOME)),
      _jug(addAt<LiquidObj>(*this, {350, 350}, cook, LiquidObj::MILK, "lemonLiquid")),
      // Its blade lies at the pivot, where the stirring counts.
      _paddle(addProp(*this, Assets::getAtlasCook(), "potPaddle")) {
    _paddle->setPivot({40, 160});
}

void ActPot::init(int /*menu*/) {
    _cook.showBubble(OPENING_LINE);
    startStove();
    _pot.init();
    for (DisplayObject* prop : std::initializer_list<DisplayObject*>{_paddle, _lemon})
        prop->setVisible(false);

    const Drag lemon{.prop = _lemon, .home = LEMON_HOME, .arrived = onto(&_pot), .hint = {{340, 410}, 145}};
    // The whole list is built before its acts play, so the lambdas capture this and do their work
    // later, when their act comes up.
    play({
        lightFire(GasRangeObj::CIRCLE),
        useTool(
            "butter", [this](const CallBackFunc& report) { _butter->init(report); },
            [this](float /*appeared*/) { _pot.act(ToolAct::Butter); }, [this] { _pot.act(ToolAct::Fog); }),
        ticking("butterLiquidBoil", {.onTick = [this](float step) { _pot.act(ToolAct::ButterLiquidBoil, step); }}, {}),
        awaitTool(
            "egg", [this](const CallBackFunc& report) { _egg->init(report); }, [this] { _pot.act(ToolAct::Egg); }),
        bringIn("addMat", lemon, [this] { _pot.act(ToolAct::Lemon); }),
        useTool(
            "lemonLiquid",
            [this](const CallBackFunc& report) { _jug->init(report, {.splash = false, .rgb = ColorConst::YELLOW}); },
            [this](float poured) { _pot.act(ToolAct::LemonLiquid, poured); }),
        stirCream(),
    });
}

void ActPot::destroy() {
    StoveStep::destroy();
    _pot.destroy();
    // The pot and the tools have a destroy() of their own; the lemon and the paddle are bare
    // props, so their touch is switched off here.
    _lemon->setTouchable(false);
    _paddle->setTouchable(false);
    _egg->destroy();
    _butter->destroy();
    _jug->destroy();
}

Act ActPot::stirCream() {
    // A stroke passes on 1/200, or 0.005, so the full count adds up to 1.
    constexpr int STROKES = 200;
    constexpr int STROKES_TO_A_SWISH = 25;
    const auto stroke = [this](int count, int /*direction*/) {
        _pot.act(ToolAct::LemonLiquidMix, 1.0F / STROKES);
        // Counting from 1, this sounds on strokes 1, 26, 51 and so on up to 176, so the first
        // stroke is heard at once.
        if (count % STROKES_TO_A_SWISH == 1)
            _cook.soundWhisk();
    };
    const Stir how{.tool = _paddle,
                   .home = {320, 450},
                   .inVessel = onto(&_pot),
                   .moves = STROKES,
                   .hintAt = {240, 450},
                   .onStroke = stroke,
                   .sound = {}};
    return stir("lemonLiquidMix", how, [this] { _cook.progressObj().incScore(); });
}

} // namespace game
