#pragma once

#include "game/cook/tool/Vessel.h"

#include <array>

namespace engine {
class ParticleSystem;
}

namespace game {

class BoilAni;

/// The wide pot on the range. Water, four ingredients and a sauce show in it as layers between its back and its
/// front, the water boils and steams, and stirring lays the finished look over them all. It only shows what its step
/// tells it.
class WidePotObj : public Vessel {
public:
    static constexpr int MATS = 4;

    enum class ToolAct {
        Water, ///< The value is how much of it is in, from 0 to 1, as it is for the sauce.
        Boil,  ///< Bubbles, and the boiling sound until the step ends.
        Fog,   ///< Steam rises.
        Mat,   ///< The second value is the ingredient, 0 to 3, which drops in with a splash.
        Sauce,
        WaterMix, ///< The value is one stroke's share of the stirring.
    };

    explicit WidePotObj(CookServices& cook);

    /// Shows it empty.
    void init();
    void destroy();
    void act(ToolAct key, float value = 0, float value2 = 0);

private:
    void dropMat(int index);

    engine::Sprite* _matSp;
    std::array<engine::Clip*, MATS> _mats{};
    engine::Clip* _sauce;
    engine::Clip* _water;
    engine::Clip* _waterMix;
    BoilAni* _boilAni;
    std::shared_ptr<engine::ParticleSystem> _splash;
};

} // namespace game
