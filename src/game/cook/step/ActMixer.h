#pragma once

#include "game/cook/CookStep.h"

namespace engine {
class Clip;
class Image;
} // namespace engine

namespace game {

class LiquidBowlObj;

/// Fruit and salt dragged into the mixer, milk poured over them, the lid on, and the mixer switched on: it runs for a
/// while and stops by itself. Each of the four menus makes its own mixture.
class ActMixer : public CookStep {
public:
    explicit ActMixer(CookServices& cook);

    /// An unknown menu is made as the first.
    void init(int menu) override;
    void destroy() override;

private:
    [[nodiscard]] Act addMat(int mat);
    [[nodiscard]] Act pourMilk();
    [[nodiscard]] Act cover();
    [[nodiscard]] Act turnOn();
    [[nodiscard]] Act turnOff();

    engine::Image* _mixerB;
    std::vector<engine::Image*> _inJar;
    engine::Image* _milk;
    std::vector<engine::Clip*> _mixtures;
    LiquidBowlObj* _milkBowl;
    engine::Image* _lid;
    engine::Clip* _button;
    std::vector<engine::Clip*> _vMat;
    engine::Clip* _mixture = nullptr;
    /// Lasts while a mixture runs, for its speed.
    engine::Scope _spin;
};

} // namespace game
