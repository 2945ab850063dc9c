#pragma once

#include "game/cook/CookScene.h"

namespace game {

/// Asks which candy to make, which decides the recipe, and later which box to pack it in.
class SelectMenu : public CookScene {
public:
    enum Question { CANDY, BOX };

    static constexpr Text BOX_QUESTION{
        .ko = "어떤 상자에\n넣을까?", .en = "Let's pick up\n the box.", .ja = "箱を選んでみよう."};

    using CookScene::CookScene;

    void init(int question) override;
    void destroy() override;

private:
    void chooseCandy(int kind);
    void chooseBox(int box);
    void end();
};

} // namespace game
