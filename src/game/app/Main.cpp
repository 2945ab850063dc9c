#include "game/app/Main.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "game/base/AppCodes.h"

namespace game {

namespace {

void readLocale(AppCodes& codes, const std::string& locale) {
    const auto has = [&locale](const char* code) { return locale.find(code) != std::string::npos; };
    codes.lang = has("ko") ? Lang::Ko : has("ja") ? Lang::Ja : Lang::En;
    if (const std::size_t dash = locale.find('-'); dash != std::string::npos)
        codes.country = locale.substr(dash + 1);
}

} // namespace

Main::Main(const Servers& servers) {
    AppCodes& codes = AppCodes::getInstance();
    codes.gameVersion = DORVA_VERSION;
    codes.gameServer = servers.game;
    codes.uploadServer = servers.upload;
    readLocale(codes, engine::runtime().device().locale());
}

Main::~Main() {
    // What is on show goes before the managers that it uses.
    engine::runtime().classic().removeChildren();
    engine::runtime().stage().removeChildren();
}

} // namespace game
