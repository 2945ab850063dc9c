#pragma once

#include "game/base/NewGameData.h"
#include "game/objects/Popup.h"

namespace engine {
class Button;
}

namespace game {

class ScrollSprite;

/// The family's other games as a list of store banners, which are made at each opening and freed at its close.
class PopNewGame : public Popup {
public:
    PopNewGame();

    /// Whether a game belongs in the list.
    static bool lists(const NewGameData& game);

    void init();

private:
    engine::Button* _closeBtn;
    ScrollSprite* _list;
};

} // namespace game
