#pragma once

#include "game/cook/tool/Vessel.h"

namespace game {

class BoilAni;

/// The saucepan of water with a bowl set into it, in which chocolate melts and a brush is dipped. It only shows
/// what its step tells it.
class PanObj : public Vessel {
public:
    enum class ToolAct {
        Water, ///< The value is how much of it is in, from 0 to 1.
        Iron,  ///< The bowl goes in.
        Boil,
        Fog,
        Choco,    ///< The value is the kind of chocolate.
        ChocoMix, ///< The value is one stroke's share of the melting, the second its direction, 1 or -1.
        Brush,    ///< 0 dips it, 1 lifts it out coated, 2 shows it, 3 hides it.
    };

    explicit PanObj(CookServices& cook);

    /// Shows the pan without water, bowl or brush.
    void init();
    void destroy();
    void act(ToolAct key, float value = 0, float value2 = 0);

private:
    void brush(int mode);

    engine::Clip* _water;
    BoilAni* _boilAni;
    engine::Clip* _ironB;
    engine::Sprite* _matSp;
    engine::Clip* _choco;
    engine::Clip* _chocoMix;
    engine::Clip* _ironF;
    engine::Clip* _brush;
};

} // namespace game
