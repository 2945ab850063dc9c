/*
 * Pairs the armature's visibility with its place on the clock: `run` shows it, clocks it and plays
 * "a1", while `destroy` hides it and stops its clock but keeps the armature, so it can run again.
 */
#include "game/cook/ani/CookwareAni.h"

#include "engine/skeleton/Armature.h"
#include "game/manager/AniMgr.h"

namespace game {

CookwareAni::CookwareAni(std::string_view kind, engine::BlendMode blend)
    : _armature(AniMgr::getInstance().getFactoryCook().build(kind)) {
    _armature->setBlendMode(blend);
    addChild(_armature);
    setTouchable(false);
    setVisible(false);
}

void CookwareAni::destroy() {
    setVisible(false);
    _armature->setOnClock(false);
}

void CookwareAni::run() {
    setVisible(true);
    _armature->setOnClock(true);
    _armature->play("a1");
}

engine::DisplayObject& CookwareAni::display() const {
    return *_armature;
}

} // namespace game
