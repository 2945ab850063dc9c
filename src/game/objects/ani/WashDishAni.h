#pragma once

#include "game/objects/ani/RigView.h"

namespace game {

/// The pile of dirty dishes in a kitchen, at its place on the right-hand table. It shows at most six stacks however
/// many dishes wait, and leaves counting and paying to the screen that owns it.
class WashDishAni : public RigView {
public:
    /// Where the sparkle and the rewards of a washed dish start.
    static constexpr engine::Point WASH_PLACE{419, 243};

    WashDishAni();

    /// Without dishes the pile is hidden.
    void init(int dishes, bool flies);
    /// Shows what is left after a dish was washed, with a pop.
    void washTo(int dishes);

private:
    void showPile(int dishes);

    engine::Scope _scope;
};

} // namespace game
