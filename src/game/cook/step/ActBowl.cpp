/*
 * Plays one of two recipes in the mixing bowl, chosen by the type given to init(). The dough pours
 * or shakes six ingredients in turn and then counts whisk strokes; the mash drags in a potato and
 * a pounder and then counts blows. Both recipes are lists of acts whose callbacks turn the
 * player's progress into calls to the bowl's act(), naming a layer and an amount. The props and
 * ingredient objects are created once in the constructor and reused by later runs.
 */
#include "game/cook/step/ActBowl.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/tool/BowlObj.h"
#include "game/custom/ColorConst.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;
using ToolAct = BowlObj::ToolAct;

namespace {

constexpr Text DOUGH_LINE{.ko = "반죽을\n만들자!", .en = "Let's make\n a dough.", .ja = "生地を作ろう."};
constexpr Point PROP_HOME{400, 380};
constexpr GuidePlace TO_BOWL{{340, 430}, 145};
constexpr int POUNDING = 3;

} // namespace

// The bowl is a reference obtained from the cook services, while the ingredients and tools are
// added to this step as its own children.
ActBowl::ActBowl(CookServices& cook)
    : CookStep(cook), _bowl(cook.cookware<BowlObj>()),
      _potato(addProp(*this, Assets::getAtlasFurther2(), "bowlMat0", PROP_HOME)),
      _wheat(addAt<PowderObj>(*this, {350, 350}, cook, "wheatPwd")),
      _rice(addAt<PowderObj>(*this, {380, 380}, cook, "ricePwd")),
      _milk(addAt<LiquidObj>(*this, {330, 380}, cook, LiquidObj::MILK)),
      _sugar(addAt<PowderSObj>(*this, {350, 350}, cook, PowderSObj::SUGAR)),
      _salt(addAt<PowderSObj>(*this, {380, 380}, cook, PowderSObj::SALT)),
      _baking(addAt<PowderSObj>(*this, {320, 380}, cook, PowderSObj::BAKING)),
      _pounder(addProp(*this, Assets::getAtlasFurther2(), "pounder")),
      _whisk(addProp(*this, Assets::getAtlasFurther2(), "whisk")) {
    _pounder->setPivot({50, 225});
    _whisk->setPivot({40, 160});
}

// Both recipes start from the same reset bowl and hidden props; the speech bubble belongs to the
// dough alone.
void ActBowl::init(int type) {
    for (DisplayObject* prop : std::initializer_list<DisplayObject*>{_whisk, _potato, _pounder})
        prop->setVisible(false);
    _bowl.init();
    if (type == 1) {
        play(mashPotato());
        return;
    }
    _cook.showBubble(DOUGH_LINE);
    play(mixDough());
}

void ActBowl::destroy() {
    CookStep::destroy();
    _bowl.destroy();
    for (DisplayObject* prop : std::initializer_list<DisplayObject*>{_whisk, _potato, _pounder})
        prop->setTouchable(false);
    _wheat->destroy();
    _rice->destroy();
    _milk->destroy();
    _sugar->destroy();
    _salt->destroy();
    _baking->destroy();
}

std::vector<Act> ActBowl::mixDough() {
    // The returned callbacks run long after this function has ended, so they copy the layer
    // instead of referring to the local variable. The helper below does the same with the shaker
    // pointer.
    const auto into = [this](ToolAct layer) { return [this, layer](float amount) { _bowl.act(layer, amount); }; };
    const auto shake = [&](std::string_view name, PowderSObj* shaker, ToolAct layer) {
        return useTool(
            name, [shaker](const CallBackFunc& report) { shaker->init(report); }, into(layer));
    };
    constexpr int STROKES = 200;
    // Each of the 200 strokes passes on 1/200, or 0.005, so a full stirring adds up to 1. The
    // direction travels as a separate argument and does not change that sum.
    const Stir whisk{.tool = _whisk,
                     .home = {350, 450},
                     .inVessel = onto(&_bowl),
                     .moves = STROKES,
                     .hintAt = {240, 520},
                     .turning = true,
                     .onStroke = [this](int /*count*/, int direction) {
                         _bowl.act(ToolAct::WheatMix, 1.0F / STROKES, static_cast<float>(direction));
                     }};
    return {
        useTool(
            "wheat", [this](const CallBackFunc& report) { _wheat->init(report); }, into(ToolAct::Wheat)),
        useTool(
            "rice", [this](const CallBackFunc& report) { _rice->init(report, ColorConst::WHITE); },
            into(ToolAct::Rice)),
        useTool(
            "milk", [this](const CallBackFunc& report) { _milk->init(report); }, into(ToolAct::Milk)),
        shake("sugar", _sugar, ToolAct::Sugar),
        shake("salt", _salt, ToolAct::Salt),
        shake("baking", _baking, ToolAct::Baking),
        stir("wheatMix", whisk, [this] { _cook.progressObj().clearEff(); }),
    };
}

std::vector<Act> ActBowl::mashPotato() {
    // The pounder is dragged to the bowl like the potato, but as a plain drag with its own
    // preparation: the progress display is set to three blows before the pounding act begins.
    const Drag pounder{.prop = _pounder, .home = PROP_HOME, .arrived = onto(&_bowl), .hint = TO_BOWL};
    // The stroke range of 450 to 550 has its middle at 500, which is where the drag before it
    // leaves the pounder. Changing the range means changing that tween's target too.
    const Pound strokes{.tool = _pounder,
                        .top = 450,
                        .bottom = 550,
                        .strokes = POUNDING,
                        .hint = {{200, 400}, 90},
                        .onStroke = [this](int stroke) { _bowl.act(ToolAct::Pound, static_cast<float>(stroke)); }};
    return {
        bringIn("addMat", {.prop = _potato, .home = PROP_HOME, .arrived = onto(&_bowl), .hint = TO_BOWL},
                [this] { _bowl.act(ToolAct::SPotato); }),
        drag("addPounder", pounder, [this] { tweenTo(_scope, *_pounder, 0.1s, {.x = 240, .y = 500}); })
            .preparedBy([this] { _cook.progressObj().init(POUNDING); })
            .slidingIn(_pounder, PROP_HOME),
        pound("pound", strokes, [this] { _cook.progressObj().clearEff(); }),
    };
}

} // namespace game
