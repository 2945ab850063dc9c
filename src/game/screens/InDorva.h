#pragma once

#include "engine/core/Scope.h"
#include "game/custom/WardrobeItem.h"
#include "game/screens/InScreen.h"

namespace engine {
class Button;
}

namespace game {

class BgObj;
class FittingRoom;
class ItemObj;
class NickObj;
class ScrollSprite;

/// The wardrobe, where the player dresses Dorva and furnishes the kitchen: two modes, their tabs, and one strip of
/// tiles for the tab on show. It builds its controls on every entry and frees them, with their atlas, on leaving.
class InDorva : public InScreen {
public:
    using enum HouseCate;

    explicit InDorva(BgObj& room) : _room(room) {}

    void initialize() override;
    void disposeTemporarily() override;

private:
    enum Mode { Outfit, Kitchen };

    engine::Button* addButton(const std::string& picture, engine::Point centre, std::function<void()> action);
    void buildControls();
    void buildStrip();
    void setMode(Mode mode);
    void selectCategory(int tab);
    [[nodiscard]] std::vector<WardrobeItem> itemsOfTab() const;
    void setModeBtn();
    void leave();

    BgObj& _room;
    std::shared_ptr<FittingRoom> _fitting;
    engine::Sprite* _controls = nullptr;
    std::vector<engine::Button*> _modeBtns;
    std::vector<engine::Button*> _tabs;
    ScrollSprite* _strip = nullptr;
    std::vector<ItemObj*> _tiles;
    NickObj* _nick = nullptr;
    Mode _buyMode = Outfit;
    std::optional<int> _nowCate;
    engine::Scope _scope;
};

} // namespace game
