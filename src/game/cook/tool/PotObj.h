#pragma once

#include "game/cook/tool/Vessel.h"

namespace game {

class BoilAni;

/// The pot on the range, in which butter melts and a milk cream is stirred. Its contents lie in one group, the later
/// over the earlier, and rise together as the lemon liquid comes in. It only shows what its step tells it.
class PotObj : public Vessel {
public:
    enum class ToolAct {
        Butter,
        ButterLiquidBoil, ///< The value is one tick's share of the melting.
        Egg,              ///< 0 drops it in, 1 shows it again, 2 hides it; so for the lemon.
        Lemon,
        LemonLiquid,    ///< The value is how much of it is in, from 0 to 1.
        LemonLiquidMix, ///< The value is one stroke's share of the mixing.
        Cover,          ///< 0 puts the lid on, 1 lifts it away.
        Fog,
        BoilW,
        BoilO,
    };

    explicit PotObj(CookServices& cook);

    /// Shows the pot, empty and open.
    void init();
    void destroy();
    void act(ToolAct key, float value = 0);

private:
    void putIn(engine::Clip& layer, float mode);

    engine::Sprite* _contents;
    BoilAni* _oilBoil;
    engine::Clip* _butter;
    engine::Clip* _butterLiquid;
    engine::Clip* _egg;
    engine::Clip* _lemonLiquid;
    engine::Clip* _lemon;
    engine::Clip* _mix;
    BoilAni* _waterBoil;
    engine::Clip* _cover;
};

} // namespace game
