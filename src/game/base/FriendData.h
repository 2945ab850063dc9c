#pragma once

#include "game/base/Showcase.h"

#include <string>

namespace game {

/// Another player's kitchen.
struct FriendData {
    int idx = 0; ///< A random kitchen's row on the server, or a ranking row's position counted from 1.
    std::string id;
    std::string nick;
    Showcase sdata;
    int like = 0;
};

} // namespace game
