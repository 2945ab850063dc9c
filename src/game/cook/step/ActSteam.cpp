/*
 * Runs the steaming step as a list of acts in which one clip, _mat, stands for the food outside
 * the steamer and a layer of the steamer stands for it inside. The acts hand the food from one to
 * the other: dropping the clip shows the layer, and grabbing it again hides the layer. The steamer
 * comes from the cook's cookware and is driven through act() with a ToolAct and a layer mode or a
 * step.
 */
#include "game/cook/step/ActSteam.h"

#include "game/base/Assets.h"
#include "game/cook/Props.h"
#include "game/cook/tool/LayerMode.h"
#include "game/cook/tool/SteamObj.h"

namespace game {

using namespace engine;
using ToolAct = SteamObj::ToolAct;

namespace {

constexpr Point HOME{400, 354};
// Frames of _mat, set just before it is carried in and again before it is taken out, so a replay
// starts raw.
constexpr int RAW = 0;
constexpr int STEAMED = 1;

} // namespace

ActSteam::ActSteam(CookServices& cook)
    : StoveStep(cook, {420, 400}), _steamObj(cook.cookware<SteamObj>()),
      _mat(addProp(*this, Assets::getAtlasFurther1(), "steamMat0")) {}

void ActSteam::init(int /*menu*/) {
    startStove();
    _mat->setVisible(false);
    _steamObj.init();

    const Drag in{.prop = _mat, .home = HOME, .arrived = onto(&_steamObj), .hint = {{340, 430}, 145}};
    // The steamer's own picture of the food is hidden while the clip is dragged, or the food would
    // be seen twice. A miss shows it again, ready for another try.
    const TakeOut out{.prop = _mat,
                      .from = &_steamObj,
                      .row = HOME.y,
                      .hint = {{140, 430}, 205},
                      .onGrab = [this] { _steamObj.act(ToolAct::Sundae, layer::HIDE); },
                      .onMiss = [this] { _steamObj.act(ToolAct::Sundae, layer::SHOW_AGAIN); }};
    play({
        bringIn("addMat", in, [this] { _steamObj.act(ToolAct::Sundae, layer::DROP_IN); }).preparedBy([this] {
            _mat->setCurrentFrame(RAW);
        }),
        happen("close", [this] { _steamObj.act(ToolAct::Cover, layer::CLOSE); }),
        lightFire(GasRangeObj::CIRCLE, [this] { _steamObj.act(ToolAct::Fog); }),
        ticking("roast", {.onTick = [this](float step) { _steamObj.act(ToolAct::Roast, step); }}, {}),
        swipe("open", {.towards = Towards::Up, .arrowAt = {240, 350}, .on = &_steamObj},
              [this] { _steamObj.act(ToolAct::Cover, layer::OPEN); }),
        takeOut("removeMat", out, {}).preparedBy([this] { _mat->setCurrentFrame(STEAMED); }),
    });
}

void ActSteam::destroy() {
    StoveStep::destroy();
    _steamObj.destroy();
    _mat->setTouchable(false);
}

} // namespace game
