#pragma once

#include "game/base/Single.h"
#include "game/objects/Popup.h"
#include "game/ui/MessageTable.h"

#include <deque>

namespace engine {
class Button;
class Clip;
class Image;
class TextField;
} // namespace engine

namespace game {

class LightBurst;
class NumObj;

/// The game's one message dialog. A message's type fixes its text, pictures, buttons and sound (see `lookOf`) and
/// what each answer does. Messages raised together wait in a queue and open one after another.
class PopMsg : public Popup, public Single<PopMsg> {
public:
    PopMsg();

    /// Opens the message in place of the one shown.
    void init(Message message);
    /// Opens it once those shown and waiting have closed.
    void reinit(Message message);

private:
    /// What visitors and voters have earned the player, worked out when its message opens.
    struct Bonus {
        int gold = 0;
        int hearts = 0;
    };

    [[nodiscard]] std::vector<int> numbersOfText();
    [[nodiscard]] std::vector<int> collectBonus();
    void showPictures();
    void setButton(PopMsgButtonMode mode);
    void listen();
    void agree(const Message& message, Bonus bonus);
    void buy(const Message& message);
    void watchVideo(const Message& message);
    void destroy();

    LightBurst* _bgEff;
    engine::Clip* _addon;
    engine::Image* _goldBg;
    NumObj* _numObj;
    engine::Button* _okBtn;
    engine::Button* _yesBtn;
    engine::Button* _noBtn;
    engine::Button* _yesBtn2;
    NumObj* _goldNum;
    engine::Button* _videoBtn;
    engine::TextField* _msgTxt;

    Message _message;
    Bonus _bonus;
    std::deque<Message> _nextPopData;
};

} // namespace game
