#pragma once

#include "game/base/FriendData.h"
#include "game/objects/Popup.h"

#include <vector>

namespace engine {
class Button;
}

namespace game {

class PopHouseRankObj;
class ScrollSprite;

/// The kitchens with the most likes, under the player's own. A tap on a thumbnail visits that kitchen. The rows are
/// made at the first opening and stay as they are for the run; their thumbnails are fetched at each opening and
/// released at each closing.
class PopHouseRank : public Popup {
public:
    PopHouseRank();

    void init(const std::vector<FriendData>& ranking);

private:
    void fillRows(const std::vector<FriendData>& ranking);
    void visit(const FriendData& kitchen);
    void releaseThumbs();

    ScrollSprite* _list;
    std::vector<PopHouseRankObj*> _rows;
    engine::Button* _closeBtn;
};

} // namespace game
