#pragma once

#include "game/cook/CookScene.h"

#include <array>

namespace engine {
class Button;
}

namespace game {

/// A question with a yes and a no button, for a recipe that wants one. Either answer leads to the next step.
class YesOrNo : public CookScene {
public:
    explicit YesOrNo(CookServices& cook);

    void init(int arg) override;

private:
    void answer();

    std::array<engine::Button*, 2> _buttons;
};

} // namespace game
