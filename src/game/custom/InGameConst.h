#pragma once

#include "game/base/Cate.h"

/// Prices, payments and item counts that several screens must agree on.
namespace game::InGameConst {

inline constexpr int UNLOCK_COST = 800;
inline constexpr int DISH_COST = 100;
inline constexpr int TABLE_COST = 100;
inline constexpr int DECO_COST = 50;

/// The tabs of the decoration scene, and the items in each. The last holds the ornaments.
inline constexpr int DECO_MAT_IDX = 0;
inline constexpr int DECO_DISH_IDX = 1;
inline constexpr int DECO_TABLE_IDX = 2;
inline constexpr std::array DECO_NUM_ARR{16, 6, 5, 19};

inline constexpr int COOK_GOLD = 1000;
inline constexpr int COOK_HEART = 30;

inline constexpr PerFashionCate CATE_MAX_FASHION_ARR{{15, 26, 27, 14, 19, 16, 17}};
inline constexpr PerHouseCate CATE_MAX_HOUSE_ARR{{16, 16, 16, 16}};

/// What a new player wears, has placed, and owns.
inline constexpr DorvaObj DEFAULT_OUTFIT{{0, 0, -1, -1, -1, -1, -1}};
inline constexpr PerHouseCate DEFAULT_HOUSE_ITEM{{5, 5, 5, 5}};

} // namespace game::InGameConst
