#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"

namespace game {

class CookServices;

/// The mixing bowl, in which a dough is made from powders and milk, or a potato is mashed. Each ingredient lies over
/// those that came before it. It only shows what its step tells it.
class BowlObj : public engine::Sprite {
public:
    enum class ToolAct {
        Wheat, ///< The value is how much of it is in, from 0 to 1, as it is for the next five.
        Rice,
        Milk,
        Sugar,
        Salt,
        Baking,
        WheatMix, ///< The value is one stroke's share of the mixing, the second its direction, 1 or -1.
        SPotato,
        Pound, ///< The value is the stroke, from 1 to 3.
    };

    explicit BowlObj(CookServices& cook);

    /// Shows the bowl, empty.
    void init();
    void destroy();
    void act(ToolAct key, float value = 0, float value2 = 0);

private:
    /// True the first time in a run, when the layer comes to the top.
    bool reveal(engine::Clip& layer);
    void heap(engine::Clip& layer, float amount);

    CookServices& _cook;
    engine::Clip* _back;
    engine::Sprite* _contents;
    engine::Clip* _wheat;
    engine::Clip* _rice;
    engine::Clip* _milk;
    engine::Clip* _sugar;
    engine::Clip* _salt;
    engine::Clip* _baking;
    engine::Clip* _dough;
    engine::Clip* _potato;
    engine::Clip* _front;
    engine::Scope _scope;
};

} // namespace game
