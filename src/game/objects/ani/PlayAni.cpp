/*
 * Holds the play button's face at the take named after the language.
 */
#include "game/objects/ani/PlayAni.h"

#include "game/base/Text.h"

namespace game {

PlayAni::PlayAni() : RigView(AniMgr::getInstance().getFactoryIntro(), "play") {
    armature().child("Face").hold(langCode());
}

} // namespace game
