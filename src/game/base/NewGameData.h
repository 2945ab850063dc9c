#pragma once

#include <optional>
#include <string>

namespace game {

/// One game of the product family, this one included.
struct NewGameData {
    std::string fcode;
    std::string appId;
    bool hasBanner = false;
    std::string imgK; ///< The banner's picture name for Korean, English and Japanese.
    std::string imgE;
    std::string imgJ;
    std::string thumb; ///< The icon's path on the game server.
    std::string titleK;
    std::string titleE;
    std::optional<int> lv; ///< The player's level there, 0 to 5; none for a game never played.
};

} // namespace game
