/*
 * Keeps a main button and a hidden list of order buttons in step with the board's order. A pick
 * closes the list and emits chosen, but the pictures change when the owner calls show().
 */
#include "game/objects/board/OrderMenu.h"

#include "game/base/Assets.h"
#include "game/base/Text.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

namespace {

constexpr int ORDERS = 5;

// Frames run through all orders of one language before the next: order 2 in language 1 is frame 2
// + 5 * 1 = 7.
const engine::Texture& mainPicture(int order) {
    return Assets::getBoard().texture(frameName("orderMainBtn", order + ORDERS * static_cast<int>(lang())));
}

// Each language has a pair of frames, plain then current: language 1 gives 2, or 3 for the current
// order.
const engine::Texture& listPicture(int order, bool current) {
    const int frame = 2 * static_cast<int>(lang()) + (current ? 1 : 0);
    return Assets::getBoard().texture(frameName("orderBtn" + std::to_string(order), frame));
}

} // namespace

OrderMenu::OrderMenu() : _list(add<Sprite>()), _orderMainBtn(add<engine::Button>(mainPicture(0))) {
    _listening.on(_orderMainBtn->triggered, [this] { toggleList(); });
    _list->setVisible(false);
    addAt(*_list, {2, 30}, Assets::getBoard().texture("orderBg0000"));
    for (int order = 0; order < ORDERS; ++order) {
        const engine::Point place{15, 64 + 44.0F * static_cast<float>(order)};
        _orderBtns.push_back(addAt<engine::Button>(*_list, place, listPicture(order, false)));
        // The loop index is captured by value and cast to BoardOrder, so button positions must
        // follow the enumerators' values.
        _listening.on(_orderBtns.back()->triggered, [this, order] {
            toggleList();
            chosen.emit(static_cast<BoardOrder>(order));
        });
    }
}

void OrderMenu::show(BoardOrder current) {
    _orderMainBtn->setUpState(mainPicture(static_cast<int>(current)));
    for (int order = 0; order < ORDERS; ++order)
        _orderBtns[order]->setUpState(listPicture(order, order == static_cast<int>(current)));
}

void OrderMenu::toggleList() {
    playSound(SOUND_BTN_CLICK);
    _list->setVisible(!_list->visible());
}

} // namespace game
