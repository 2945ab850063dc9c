#pragma once

#include "game/manager/AniMgr.h"
#include "game/objects/ani/RigView.h"

namespace game {

/// A glove that shows, again and again, where to tap, where to hold or which way to drag. It never takes a touch.
class GuideAni : public RigView {
public:
    static constexpr std::string_view TOUCH = "touchGuide";
    static constexpr std::string_view DRAG = "dragGuide";
    static constexpr std::string_view PRESS = "pressGuide";

    explicit GuideAni(std::string_view kind) : RigView(AniMgr::getInstance().getFactoryCook(), kind) {
        setTouchable(false);
    }

    /// Shows the gesture from its beginning.
    void init() { ani("a1"); }
};

} // namespace game
