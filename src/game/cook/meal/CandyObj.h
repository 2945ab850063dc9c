#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Clip.h"
#include "game/cook/CookServices.h"

namespace game {

/// The finished lollipop, about the middle of its head: candy, stick, ribbon and topping. It keeps no choice of its
/// own, but reads those of the dish whenever it is set up.
class CandyObj : public engine::Sprite {
public:
    enum Layer { RIBON, TOPPING };

    explicit CandyObj(CookServices& cook);

    void init();
    /// Lets the ribbon or the topping that was just chosen drop in.
    void setDeco(Layer layer);

private:
    const DishChoices& _choices;
    engine::Clip* _candy;
    engine::Clip* _ribon;
    engine::Clip* _topping;
    engine::Scope _scope;
};

} // namespace game
