#pragma once

#include "engine/core/Signal.h"
#include "game/cook/CookStep.h"

namespace game {

class BasketAni;
class LiquidObj;

/// Batter tipped from a bowl into a basket, which fills and is then bound with a tap. The type is the batter's
/// colour, 0 to 4.
class ActBasket : public CookStep {
public:
    explicit ActBasket(CookServices& cook);

    void init(int type) override;
    void destroy() override;

private:
    [[nodiscard]] Act pourBatter(int type);
    [[nodiscard]] Act awaitBinding();

    BasketAni* _basket;
    LiquidObj* _bowl;
    /// The basket may be bound before the bowl has reported its end, or after.
    bool _bound = false;
    bool _filling = false;
    engine::Signal<> _binding;
};

} // namespace game
