#pragma once

#include "game/manager/AniMgr.h"
#include "game/objects/ani/RigView.h"

namespace game {

/// A looping armature that decorates cookware: a flame, steam or bubbles. Its owner places it, and it takes no touches.
class CookwareAni : public RigView {
protected:
    CookwareAni(std::string_view kind, engine::BlendMode blend)
        : RigView(AniMgr::getInstance().getFactoryCook(), kind) {
        armature().setBlendMode(blend);
        setTouchable(false);
    }

    static constexpr std::string_view LOOP = "a1";

    /// Shows the loop from its start.
    void run() { ani(LOOP); }
};

} // namespace game
