#pragma once

#include "game/cook/CookStep.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ButterAni;
class LiquidObj;
class PowderSObj;
class WhiskerObj;

/// Whipped cream, on the whisking mat: cut butter into the bowl, pour cream, shake in sugar, then lower the hand
/// mixer and switch it on, and it whips by itself.
class ActWhisk : public CookStep {
public:
    explicit ActWhisk(CookServices& cook);

    /// There is one menu, and any other plays as it.
    void init(int menu) override;
    void destroy() override;

private:
    WhiskerObj* _whisker;
    ButterAni* _butter;
    LiquidObj* _cream;
    PowderSObj* _sugar;
    std::shared_ptr<engine::ParticleSystem> _spray;
};

} // namespace game
