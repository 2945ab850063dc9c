#pragma once

#include "game/objects/Popup.h"

namespace engine {
class Button;
}

namespace game {

class PopHelpObj;
class ScrollSprite;

/// The help: six topics in the player's language, which open and close in place in a list.
class PopHelp : public Popup {
public:
    PopHelp();

    /// Opens at once, with every topic closed.
    void init();

private:
    engine::Button* _closeBtn;
    ScrollSprite* _list;
    std::vector<PopHelpObj*> _topics;
};

} // namespace game
