#pragma once

#include "game/objects/Popup.h"

#include <string>

namespace engine {
class Button;
}

namespace game {

class ScrollSprite;

/// Free hearts and gold: a rewarded video when one is ready, and three offerwalls. The shop credits nothing itself;
/// each time it closes it asks the server for what the offerwalls have earned.
class PopShop : public Popup {
public:
    PopShop();

    void init();

private:
    [[nodiscard]] std::shared_ptr<DisplayObject> makeRow(const std::string& name, std::function<void()> action);
    void close();

    engine::Button* _closeBtn;
    ScrollSprite* _list;
};

} // namespace game
