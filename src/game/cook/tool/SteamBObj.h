#pragma once

#include "game/cook/tool/Vessel.h"

namespace game {

/// The steam basket on the range, in one of its looks. A sweet potato goes into it while it steams, and the lid
/// comes down over it. It only shows what its step tells it.
class SteamBObj : public Vessel {
public:
    enum class ToolAct {
        Fog,     ///< Steam rises, and the water boils until the step ends.
        SPotato, ///< The sweet potato drops in.
        Cover,   ///< The lid comes down.
    };

    explicit SteamBObj(CookServices& cook);

    /// Shows the basket of that look, empty and open; a look that it does not have is the first.
    void init(int variant = 0);
    void act(ToolAct key);

private:
    engine::Clip* _body;
    engine::Clip* _sPotato;
    engine::Clip* _lid;
};

} // namespace game
