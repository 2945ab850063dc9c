#pragma once

#include "engine/display/Clip.h"
#include "game/cook/CookStep.h"

#include <array>

namespace engine {
class Button;
}

namespace game {

class FogAni;
class GasRangeObjS;
class LiquidObj;

/// Cooking rice with beans in a pressure pot on its own small range: pour the rice and water in from a bowl, and
/// once the lid and its weight are on, light the burner. The pot boils by itself while the weight spins, the fire
/// goes out, and the lid comes off over the cooked rice. The argument is the kind of bean.
class ActRice : public CookStep {
public:
    explicit ActRice(CookServices& cook);

    void init(int menu) override;
    void destroy() override;

private:
    static constexpr int BEANS = 9;

    void pourIn(float poured);
    void closeLid();
    void startBoiling();
    void putOut();
    void stopBoiling();
    void openLid();

    GasRangeObjS* _range;
    engine::Sprite* _riceSp;
    engine::Clip* _rice;
    std::array<engine::Clip*, BEANS> _beans{};
    engine::DisplayObject* _water;
    LiquidObj* _bowlObj;
    engine::Clip* _lid;
    engine::Clip* _cock;
    engine::Button* _fireBtn;
    FogAni* _smokeAni;
    FogAni* _fogAni;
};

} // namespace game
