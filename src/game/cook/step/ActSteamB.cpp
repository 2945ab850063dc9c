/*
 * Runs the basket-filling step: the fire is lit first, then the food is carried from a dish into
 * the steaming basket and the lid closes. The dish is mere scenery that slides in with the food
 * and fades once it is delivered, while the basket's contents, fog and lid are changed through
 * _steamObj.act().
 */
#include "game/cook/step/ActSteamB.h"

#include "game/base/Assets.h"
#include "game/cook/Props.h"
#include "game/cook/tool/SteamBObj.h"

namespace game {

using namespace engine;
using ToolAct = SteamBObj::ToolAct;

namespace {

constexpr Point HOME{400, 354};

} // namespace

ActSteamB::ActSteamB(CookServices& cook)
    : StoveStep(cook, {420, 400}), _steamObj(cook.cookware<SteamBObj>()),
      _dish(addProp(*this, Assets::getAtlasFurther1(), "steamDish")),
      _mat(addProp(*this, Assets::getAtlasFurther1(), "steamMat0")) {}

void ActSteamB::init(int variant) {
    startStove();
    _dish->setVisible(false);
    _mat->setVisible(false);
    // The variant goes to the basket alone; the acts below do not depend on it.
    _steamObj.init(variant);

    const Drag in{.prop = _mat, .home = HOME, .arrived = onto(&_steamObj), .hint = {{340, 430}, 145}};
    // Runs when the drag succeeds: the basket shows the food at once, while the empty dish takes
    // half a second to fade.
    const auto fillBasket = [this] {
        _steamObj.act(ToolAct::SPotato);
        fadeOut(_scope, *_dish, 0.5s);
    };
    play({
        lightFire(GasRangeObj::CIRCLE, [this] { _steamObj.act(ToolAct::Fog); }),
        bringIn("addMat", in, fillBasket).preparedBy([this] {
            slideIn(_scope, *_dish, {400, 360});
        }),
        happen("close", [this] { _steamObj.act(ToolAct::Cover); }),
    });
}

void ActSteamB::destroy() {
    StoveStep::destroy();
    _steamObj.destroy();
    _mat->setTouchable(false);
}

} // namespace game
