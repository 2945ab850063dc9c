#pragma once

#include "game/cook/CookStep.h"

namespace engine {
class Button;
class Clip;
} // namespace engine

namespace game {

class ButterAni;
class EggAni;
class GasRangeObj;
class LiquidObj;
class PotObj;

/// A milk cream made in the pot: light the range, cut in butter and let it melt, break in an egg, drop in a lemon,
/// pour the lemon liquid and stir it all smooth.
class ActPot : public CookStep {
public:
    explicit ActPot(CookServices& cook);

    /// There is one menu, and any other plays as it.
    void init(int menu) override;
    void destroy() override;

private:
    [[nodiscard]] Act stirCream();

    GasRangeObj& _range;
    PotObj& _pot;
    engine::Button* _fireBtn;
    EggAni* _egg;
    ButterAni* _butter;
    engine::Clip* _lemon;
    LiquidObj* _jug;
    engine::Clip* _paddle;
};

} // namespace game
