/*
 * Plays the armature sequence that matches the dishes left, and destroys the view when none are.
 */
#include "game/objects/ani/WashDishAni.h"

#include "engine/motion/Tween.h"
#include "game/manager/AniMgr.h"

namespace game {

WashDishAni::WashDishAni() : RigView(AniMgr::getInstance().getFactory(), "dish") {
    setPosition(419, 245);
}

void WashDishAni::init(int dishes, bool flies) {
    showPile(dishes);
    engine::Armature& swarm = armature().child("fly");
    swarm.setVisible(flies);
    swarm.play("b1");
}

void WashDishAni::washTo(int dishes) {
    showPile(dishes);
    setScale(1.1F);
    engine::tweenTo(_scope, *this, 0.2s, {.scale = 1, .ease = engine::Ease::ElasticOut});
}

void WashDishAni::showPile(int dishes) {
    // Two dishes play "c2" and nine play "c6"; zero or a negative count takes the other branch.
    constexpr int MOST_STACKS = 6;
    if (dishes > 0)
        ani("c" + std::to_string(std::min(dishes, MOST_STACKS)));
    else
        destroy();
}

} // namespace game
