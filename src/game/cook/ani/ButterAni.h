#pragma once

#include "game/cook/ani/IngredientAni.h"

namespace engine {
class Clip;
}

namespace game {

/// A block of butter that is cut by one stroke downwards, once it has settled. The slice drops into the step's
/// vessel as the knife goes through: a bare report then, and (FINISHED) when the cut is over and the rest fades.
class ButterAni : public IngredientAni {
public:
    ButterAni();

    void init(CallBackFunc report);
    /// Plays the next take.
    void ani();

private:
    void onTakeEnded() override;
    void onMoment(std::string_view label) override;
    void hear(const engine::Touch& touch);

    engine::Clip* _arrow;
    bool _touchFlag = false;
};

} // namespace game
