#pragma once

#include "game/cook/tool/Vessel.h"

namespace game {

class ChangeObj;

/// The steamer on the range. A piece of food lies on its rack between the back and the front, and turns from raw to
/// steamed under the lid while the steam rises. It only shows what its step tells it.
class SteamObj : public Vessel {
public:
    enum class ToolAct {
        Sundae, ///< The food: 0 drops it in raw, 1 shows it again, 2 hides it.
        Roast,  ///< The value is one tick's share of the steaming.
        Cover,  ///< 0 drops the lid on, 1 lifts it away.
        Fog,    ///< Steam rises, and the water boils until the step ends.
    };

    explicit SteamObj(CookServices& cook);

    /// Shows it empty, without its lid.
    void init();
    void destroy();
    void act(ToolAct key, float value = 0);

private:
    ChangeObj* _sundae;
    engine::Clip* _lid;
};

} // namespace game
