#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"

namespace game {

class ChangeObj;
class CookServices;
class FogAni;

/// The steamer on the range. A piece of food lies on its rack between the back and the front, and turns from raw to
/// steamed under the lid while the steam rises. It only shows what its step tells it.
class SteamObj : public engine::Sprite {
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
    CookServices& _cook;
    ChangeObj* _sundae;
    engine::Clip* _lid;
    FogAni* _fogAni;
    engine::Scope _scope;
};

} // namespace game
