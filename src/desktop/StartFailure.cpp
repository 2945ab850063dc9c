#include "desktop/StartFailure.h"

#include "desktop/DesktopDevice.h"
#include "game/base/Text.h"

#include <SDL_messagebox.h>

namespace desktop {

namespace {

constexpr game::Text TITLE{.ko = "도르바의 키친", .en = "Dorva's Kitchen", .ja = "ドルヴァのキッチン"};
constexpr game::Text CANNOT_START{.ko = "게임을 시작할 수 없어요.\n\n{}",
                                  .en = "The game cannot start.\n\n{}",
                                  .ja = "ゲームを起動できません。\n\n{}"};

/// The game has not chosen its language yet, so the words follow the locale as the game will.
std::string inLocale(const game::Text& text, const std::string& locale) {
    const auto words = locale.find("ko") != std::string::npos   ? text.ko
                       : locale.find("ja") != std::string::npos ? text.ja
                                                                : text.en;
    return std::string{words};
}

} // namespace

void showStartFailure(const std::string& reason) {
    const auto locale = DesktopDevice::localeName();
    auto message = inLocale(CANNOT_START, locale);
    message.replace(message.find("{}"), 2, reason);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, inLocale(TITLE, locale).c_str(), message.c_str(), nullptr);
}

} // namespace desktop
