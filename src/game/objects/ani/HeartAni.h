#pragma once

#include "game/manager/AniMgr.h"
#include "game/objects/ani/RigView.h"

namespace game {

/// The heart that swells, beats and drops into its place in the level pop-up when a level is reached.
class HeartAni : public RigView {
public:
    HeartAni() : RigView(AniMgr::getInstance().getFactory(), "heart_01") {}

    void init() { ani("a1"); }
};

} // namespace game
