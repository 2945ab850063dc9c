#pragma once

#include "game/base/Single.h"
#include "game/base/Text.h"

#include <string>

namespace game {

/// Who is playing which game, where: the codes of the build, and what `Main` finds out at start-up.
struct AppCodes : Single<AppCodes> {
    static constexpr const char* GAME_ID = "M5817";    ///< In the maker's catalogue.
    static constexpr const char* TAVOLIN_ID = "K0413"; ///< In the product family.
    static constexpr const char* APP_ID = "com.zarn.velmo";
    static constexpr const char* GAME_PUB = "ZARN";
    static constexpr const char* PLATFORM = "android";

    /// The build switch of advertising: with it off, no ad, offerwall or banner strip would show.
    static constexpr bool adFlag = true;

    std::string DEVICE_ID; ///< The persistent user id.
    std::string AD_ID;
    Lang LANG = Lang::En;
    std::string country;
    double GAME_VERSION = 1;
    std::string gameServer; ///< Scheme and host, with no slash at the end.
    std::string uploadServer;
};

} // namespace game
