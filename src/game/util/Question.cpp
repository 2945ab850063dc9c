/*
 * Builds an alert of two buttons, of which only Yes carries a handler.
 */
#include "game/util/Question.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"

namespace game {

void askNatively(engine::Scope& owner, std::string title, const Text& question, std::function<void()> onYes) {
    constexpr Text YES{.ko = "네", .en = "YES", .ja = "はい"};
    constexpr Text NO{.ko = "아니오", .en = "NO", .ja = "いいえ"};

    engine::Alert alert{.title = std::move(title), .message = question.str()};
    // Compares the text itself and not the player's language, so the buttons match whichever
    // wording str() chose.
    if (alert.message == question.en)
        alert.choices = {{std::string(NO.en)}, {std::string(YES.en), std::move(onYes), true}};
    else
        alert.choices = {{YES.str(), std::move(onYes), true}, {NO.str()}};
    engine::runtime().device().showAlert(owner, std::move(alert));
}

} // namespace game
