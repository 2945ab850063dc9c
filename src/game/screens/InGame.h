#pragma once

#include "engine/core/Scope.h"
#include "game/base/AdSettings.h"
#include "game/screens/InScreen.h"

namespace engine {
class Button;
class ParticleSystem;
} // namespace engine

namespace game {

class BgObj;
class InstallPromotion;
class NickObj;
class WashDishAni;

/// The hub: the player's own kitchen with Dorva in it, the dishes to wash, and the buttons that lead everywhere else.
class InGame : public InScreen {
public:
    explicit InGame(BgObj& room);

    /// Builds the controls, once the game's armatures are loaded.
    void drawGame();
    /// Only chooses the shop button's picture, so it must come before `drawGame`.
    void setShopEvt(bool on) { _shopEvt = _shopEvt || on; }

    void initialize() override;
    void disposeTemporarily() override;

private:
    engine::Button* addButton(const std::string& picture, engine::Point centre, std::function<void()> action);
    void buildButtons();
    void showDishes();
    void washDish();
    void openPost();
    void showPostBox();

    BgObj& _room;
    WashDishAni* _pile = nullptr;
    NickObj* _nick = nullptr;
    InstallPromotion* _promotion = nullptr;
    engine::Button* _postBtn = nullptr;
    engine::Button* _videoBtn = nullptr;
    std::shared_ptr<engine::ParticleSystem> _sparkle;
    AdSettings _ads;
    bool _shopEvt = false;
    bool _firstArrival = true;
    int _dishesLeft = 0;
    engine::Scope _listening; ///< A hidden screen hears no touches, so these last.
};

} // namespace game
