#pragma once

#include "game/objects/Popup.h"

namespace engine {
class Button;
}

namespace game {

class AwardObj;
class BarObj;
class ScrollSprite;

/// The awards: every game of the family in a grid, under a bar that counts those the player has played. A tap on one
/// that was never played opens its store page. The grid is built at its first opening.
class PopAwards : public Popup {
public:
    PopAwards();

    void init();

private:
    void buildCells();

    engine::Button* _closeBtn;
    BarObj* _bar;
    ScrollSprite* _list;
    std::vector<AwardObj*> _cells;
};

} // namespace game
