#pragma once

#include "engine/display/Sprite.h"

#include <string_view>

namespace game {

/// One item of the picker: a picture about its own middle, perhaps a word on it, and a check mark once it is picked.
class MenuObj : public engine::Sprite {
public:
    /// `words` begins the name of the items' localised labels, and is empty where they have none.
    MenuObj(std::string_view pictures, std::string_view words, int idx);

    void setChk() { _check->setVisible(true); }

private:
    engine::DisplayObject* _check;
};

} // namespace game
