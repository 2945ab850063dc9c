#pragma once

#include "game/objects/ani/CharAni.h"
#include "game/util/ZarnUtil.h"

namespace game {

/// One of the avatar's two cheers, at even odds.
inline void cheer(CharAni& avatar) {
    avatar.playAni(dice().chance(0.5) ? CharAni::ANI_COOK_CLEAR1 : CharAni::ANI_COOK_CLEAR2);
}

} // namespace game
