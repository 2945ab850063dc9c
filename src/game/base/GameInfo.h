#pragma once

#include "game/base/BoardData.h"
#include "game/base/NewGameData.h"
#include "game/base/NoticeData.h"

#include <cstdint>
#include <vector>

namespace game {

/// The player's level in one game of the family.
struct LevelData {
    std::string fcode;
    int lv = 0;
};

/// What the server held for the player, such as an offerwall's reward.
struct HeldCredit {
    int gold = 0;
    int hearts = 0;
    bool removeAds = false;
};

/// What other players did in the player's kitchen.
struct KitchenNews {
    int newLikes = 0;
    int washes = 0;
    int allLikes = 0;
};

/// The owned flags of each `FashionCate` slot and each `HouseCate` category: `pdata` on the wire.
struct Ownership {
    std::vector<std::vector<int>> outfit;
    std::vector<std::vector<int>> house;
};

/// All that the server tells a player who presses Play.
struct GameInfo {
    std::int64_t svrTime = 0;
    int uploadsToday = 0;
    std::optional<BoardData> king;
    int kingReward = 0;
    std::vector<NewGameData> games;
    std::vector<LevelData> levels;
    int contestLikes = 0;
    HeldCredit held;
    KitchenNews kitchen;
    Ownership owned;
    std::vector<NoticeData> notices;
};

} // namespace game
