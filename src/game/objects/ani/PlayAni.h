/*
 * Names the three takes that can be passed to ani for the play button.
 */
#pragma once

#include "game/manager/AniMgr.h"
#include "game/objects/ani/RigView.h"

namespace game {

/// The title's play button.
class PlayAni : public RigView {
public:
    static constexpr std::string_view IDLE = "a1";
    static constexpr std::string_view PRESSED = "a2";
    static constexpr std::string_view LEAVING = "a3";

    PlayAni();
};

} // namespace game
