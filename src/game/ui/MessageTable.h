#pragma once

#include "game/base/Effect.h"
#include "game/base/Message.h"
#include "game/base/Text.h"

#include <variant>

namespace game {

enum class PopMsgButtonMode { Ok = 1, YesNo, GoldVideoNo };

/// What a type of message looks and sounds like. Each "{}" of its text takes the next of the message's numbers.
struct MessageLook {
    struct Warning {};
    struct Silence {};

    PopMsgType type;
    PopMsgButtonMode buttons;
    Text text;
    std::variant<Warning, Silence, Effect> sound;
};

[[nodiscard]] const MessageLook& lookOf(PopMsgType type);

} // namespace game
