/*
 * Shows the stages of a strawberry by switching three pictures laid over each other. `show` begins
 * a fruit, then come `pullHull` and `halve`.
 */
#include "game/cook/cut/StrawberryObj.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/Props.h"
#include "game/util/Layout.h"

namespace game {

StrawberryObj::StrawberryObj() {
    const auto& atlas = Assets::getAtlasCook();
    _body = add<engine::Image>(atlas.texture("strawberry0000"));
    _hull = add<engine::Image>(atlas.texture("strawberryC0000"));
    _halves = addAt(*this, {-20, 0}, atlas.texture("strawberryH0000"));
    setTouchable(false);
    setVisible(false);
}

void StrawberryObj::show() {
    _body->setVisible(true);
    _halves->setVisible(false);
    // Puts the hull back where `pullHull` took it from.
    showAt(*_hull, {18, -18});
}

void StrawberryObj::destroy() {
    _scope.clear();
    setVisible(false);
}

void StrawberryObj::pullHull() {
    // Counts from where the hull is: from -18 it rises to -98.
    engine::tweenTo(_scope, *_hull, 0.5s, {.y = _hull->y() - 80, .alpha = 0});
}

void StrawberryObj::halve() {
    // The hull isn't hidden here; it is out of sight only once `pullHull` has faded it.
    _body->setVisible(false);
    _halves->setVisible(true);
}

} // namespace game
