#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/manager/DataMgr.h"

namespace engine {
class Button;
}

namespace game {

class HeartBtn;
class NumObj;

/// The bar along the top of every screen after the title: the level gauge, the gold counter, and the set-up button
/// that drops down awards, sound and help.
class TopInter : public engine::Sprite, public GoldView {
public:
    TopInter();

    /// Builds the bar. Until then it shows nothing and ignores what it is told.
    void drawGame();
    void init();

    void controlSetup(bool open);
    void showGold(int total, bool animate) override;

private:
    void buildDropDown();
    void showSoundState();

    HeartBtn* _heartBtn = nullptr;
    engine::Sprite* _goldGroup = nullptr;
    NumObj* _gold = nullptr;
    engine::Sprite* _dropDown = nullptr;
    engine::Button* _setupBtn = nullptr;
    engine::Button* _soundBtn = nullptr;
    engine::Scope _counting;
    engine::Scope _scope;
};

} // namespace game
