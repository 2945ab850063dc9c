#pragma once

#include "engine/display/Button.h"
#include "game/base/BoardData.h"

namespace game {

/// The board's order selector: a button that shows the current order, and under it a list of all five, which that
/// button opens and closes.
class OrderMenu : public engine::Sprite {
public:
    OrderMenu();

    /// The player has picked an order from the list, which may be the current one.
    engine::Signal<BoardOrder> chosen;

    void show(BoardOrder current);

private:
    void toggleList();

    engine::Sprite* _list;
    engine::Button* _orderMainBtn;
    std::vector<engine::Button*> _orderBtns;
    engine::Scope _listening;
};

} // namespace game
