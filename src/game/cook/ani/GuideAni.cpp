/*
 * Shows a gesture on demand: `init` makes it visible, clocks it and plays "a1", and `destroy`
 * hides it and halts its clock but keeps the armature for the next `init`.
 */
#include "game/cook/ani/GuideAni.h"

#include "engine/skeleton/Armature.h"
#include "game/manager/AniMgr.h"

namespace game {

using namespace engine;

GuideAni::GuideAni(std::string_view kind) : _armature(AniMgr::getInstance().getFactoryCook().build(kind)) {
    addChild(_armature);
    setTouchable(false);
    setVisible(false);
}

void GuideAni::init() {
    setVisible(true);
    _armature->setOnClock(true);
    _armature->play("a1");
}

void GuideAni::destroy() {
    setVisible(false);
    _armature->setOnClock(false);
}

} // namespace game
