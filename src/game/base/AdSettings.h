#pragma once

#include <string>
#include <vector>

namespace game {

/// A game of ours on the title's banner.
struct HouseAdData {
    std::string code;
    std::string url;
    std::string img;
    std::string title; ///< In Korean.
    std::string titleE;
    double score = 0; ///< The row's weight in the draw.
};

/// A game of ours in the exit dialog.
struct ExitIconData {
    std::string thumbnail; ///< The icon's path on the game server.
    std::string code;
    std::string url;
};

/// An application whose installation is rewarded.
struct InstallAppData {
    bool active = false;
    bool activeAbroad = false; ///< Offered also when the language is not Korean.
    std::string packageName;
    int hearts = 0;
    int gold = 0;
    std::string imgTl;       ///< The picture's name for Korean.
    std::string imgTlEn;     ///< For the other languages; may be empty.
    std::string installLink; ///< Empty for the store page of the package.
};

/// What the version check says of the title's banner.
struct HouseAdSettings {
    std::vector<HouseAdData> list;
    std::string path; ///< The base address of the pictures.
    int seconds = 0;
    double alertProb = 0;
};

/// What the version check says of all other advertising. A probability that the server left out is 0.
struct AdSettings {
    double fullBannerProb = 0;
    double fullBannerProb2 = 0;
    std::vector<ExitIconData> exitHouse;
    std::vector<InstallAppData> installApps;
    bool installClick = false; ///< The player's click on the promotion is on record.
    int videoValueUnity = 0;
    int videoValueAdmob = 0;
};

/// The steps of the install promotion that are reported to the game server.
enum class PromotionReport { View, InstallClick, InstallReward };

/// Where a player tapped one of our other games.
enum class HouseClick { Icon, Alert, Banner };

} // namespace game
