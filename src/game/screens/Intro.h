#pragma once

#include "engine/core/Scope.h"
#include "game/screens/InScreen.h"

namespace engine {
class Button;
}

namespace game {

class PlayAni;
class TitleAni;

/// The title screen, shown once in a run. It loads the player's save; Play asks the server for the game information,
/// has the hub built meanwhile, and leaves for it once the ad network is ready or has been waited for long enough.
class Intro : public InScreen {
public:
    /// `makeScreen` builds the top bar and the hub.
    explicit Intro(std::function<void()> makeScreen);

    void initialize() override;
    void disposeTemporarily() override;

private:
    void buildPattern();
    void drift();
    void activate();
    void showSoundState();
    void play();
    void chkAndGoGame();

    std::function<void()> _makeScreen;
    engine::Sprite* _pattern = nullptr;
    TitleAni* _titleAni = nullptr;
    engine::Sprite* _buttons = nullptr;
    PlayAni* _playAni = nullptr;
    engine::Button* _moreGamesBtn = nullptr;
    engine::Button* _shopBtn = nullptr;
    engine::Button* _soundBtn = nullptr;
    int _checks = 0;
    engine::Scope _listening;
    engine::Scope _scope;
};

} // namespace game
