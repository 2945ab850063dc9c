/*
 * Fits the shared room and avatar to the cooking view on each entry and keeps one controller
 * between visits, with `init` and `destroy` marking the start and end of each.
 */
#include "game/screens/InCook.h"

#include "game/cook/CookObj.h"
#include "game/manager/AniMgr.h"
#include "game/objects/BgObj.h"
#include "game/objects/ani/CharAni.h"

namespace game {

void InCook::initialize() {
    if (!_cookObj)
        _cookObj = add<CookObj>();
    _room.initBg();
    _room.setY(-80);

    const auto avatar = AniMgr::getChar<CharAni>();
    addChildAt(avatar, 0);
    avatar->setPosition(240, 390);
    avatar->init(CharAni::SCENE_COOK);

    _cookObj->init();
    setVisible(true);
}

void InCook::disposeTemporarily() {
    setVisible(false);
    _cookObj->destroy();
}

} // namespace game
