#pragma once

#include "game/cook/CallBackFunc.h"
#include "game/cook/tool/Roaster.h"
#include "game/cook/tool/Vessel.h"

namespace game {

/// The gridiron over the range's long burner. A piece laid on it lies loose on the grill's physics, takes salt and
/// pepper, roasts by ticks while it steams, and is lifted off by the finger. Each tick is reported to the step with a
/// bare call.
class GrillObj : public Vessel {
public:
    enum class ToolAct {
        AddRoastMat, ///< The value is the group; the shape says how its pieces lie.
        ShowRoastMat,
        HideRoastMat,
        Salt,   ///< The value is the seasoning's layer, the second its opacity.
        Pepper, ///< The same as salt: the layer chooses.
        Fog,
        Turner,        ///< 0 starts roasting for the second value's ticks; 1 stops.
        RemovePhisics, ///< Takes the pieces off.
    };

    explicit GrillObj(CookServices& cook);

    void init(CallBackFunc callback);
    void destroy();
    void act(ToolAct key, float value = 0, float value2 = 0, const RoastShape& shape = {});

    [[nodiscard]] const PhisicsWhisk& phisics() const { return _roaster.phisics(); }

private:
    void stopRoasting();

    CallBackFunc _callBackFunc;
    Roaster _roaster;
};

} // namespace game
