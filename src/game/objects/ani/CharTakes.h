#pragma once

#include <string_view>

namespace game {

enum class CharScene { SCENE_DEFAULT, SCENE_SHOP, SCENE_COOK, SCENE_EAT };

/// The takes of the avatar's main armature.
enum class CharAniType {
    ANI_D1,
    ANI_D2,
    ANI_D3,
    ANI_ACT_HEAD1,
    ANI_ACT_HEAD2,
    ANI_ACT_BODY1,
    ANI_ACT_LEG1,
    ANI_BUY_CLOTH,
    ANI_BUY_CAP,
    ANI_BUY_TOOL,
    ANI_COOK_READY1,
    ANI_COOK_READY2,
    ANI_COOK_CLEAR1,
    ANI_COOK_CLEAR2,
    ANI_COOK_COMPLETE,
    ANI_EAT,
    ANI_EAT_READY,
    ANI_PHOTO,
};

/// What a take starts with, and what follows it.
struct CharTake {
    enum class Tool { Shown, PutAway };
    enum class Voice { None, Cross, Cheer, Eating };
    enum class Then { Nothing, Fidget, Idle, WaitForFood };

    std::string_view name;
    std::string_view eyes;
    std::string_view mouth;
    Tool tool;
    std::string_view poses; ///< Written like the label of a frame event.
    Voice voice;
    Then then;

    static const CharTake& of(CharAniType type);
};

} // namespace game
