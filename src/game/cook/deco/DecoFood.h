#pragma once

#include "game/cook/CookScene.h"

namespace engine {
class Button;
class Clip;
class ParticleSystem;
} // namespace engine

namespace game {

class DecoIcon;
class ScrollSprite;

/// The decoration scene. From four tabs the player fills the served box with made items and ornaments, and buys
/// another box or another table. A made item that was never made can be unlocked here for gold or a video.
class DecoFood : public CookScene {
public:
    explicit DecoFood(CookServices& cook);

    void init(int arg) override;
    void destroy() override;

private:
    struct Tab {
        engine::Clip* clip = nullptr;
        std::shared_ptr<engine::Sprite> row;
        std::vector<DecoIcon*> icons;
        /// The box or the table in use; the other tabs have none.
        std::optional<int> current;

        void setCurrent(std::optional<int> idx);
    };

    void addTab(int price);
    void readLocks();
    void listenToTab(int tab);
    void showTab(int tab);
    void tapIcon(DecoIcon& icon);
    void replaceBoxOrTable(int idx);
    void offerUnlock(DecoIcon& icon);
    void unlock(DecoIcon& icon);
    void end();

    std::vector<Tab> _tabs;
    int _nowTab = 0;
    ScrollSprite* _scroll;
    engine::Button* _nextBtn;
    std::shared_ptr<engine::ParticleSystem> _sparkle;
};

} // namespace game
