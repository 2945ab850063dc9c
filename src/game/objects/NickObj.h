#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

#include <string>

namespace engine {
class Button;
class Image;
class InputField;
class TextField;
} // namespace engine

namespace game {

/// The name tag of a kitchen: the player's own, which can be edited in place, or that of the player being visited.
class NickObj : public engine::Sprite {
public:
    NickObj();

    void init();
    void init(const std::string& friendsNick);
    /// Stops listening. An edit under way is kept as it stands.
    void destroy();

private:
    void show(const std::string& nick, bool own);
    void listenForEdit();
    void beginEdit();
    void endEdit();

    engine::Image* _friendBg;
    engine::Image* _ownBg;
    engine::Button* _editBtn;
    engine::Image* _winMark;
    engine::TextField* _name;
    engine::InputField* _input;
    engine::Scope _scope;
};

} // namespace game
