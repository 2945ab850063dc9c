#pragma once

#include "game/cook/step/StoveStep.h"

namespace engine {
class Clip;
} // namespace engine

namespace game {

class ButterAni;
class EggAni;
class LiquidObj;
class PotObj;

/// A milk cream made in the pot: light the range, cut in butter and let it melt, break in an egg, drop in a lemon,
/// pour the lemon liquid and stir it all smooth.
class ActPot : public StoveStep {
public:
    explicit ActPot(CookServices& cook);

    /// There is one menu, and any other plays as it.
    void init(int menu) override;
    void destroy() override;

private:
    [[nodiscard]] Act stirCream();

    PotObj& _pot;
    EggAni* _egg;
    ButterAni* _butter;
    engine::Clip* _lemon;
    LiquidObj* _jug;
    engine::Clip* _paddle;
};

} // namespace game
