/*
 * Tracks the dish pile, its fly timer and the unlocked items, all timed by DataMgr's server clock.
 * The timer restarts when the first dish lands and at each wash, while further dishes leave it
 * running.
 */
#include "game/manager/FoodMgr.h"

#include "game/base/Saturate.h"
#include "game/manager/DataMgr.h"

#include <chrono>
#include <utility>

namespace game {

namespace {

std::int64_t now() {
    return DataMgr::getInstance().getSvrTime();
}

} // namespace

void FoodMgr::parseSaveObj(const std::optional<FoodSave>& food) {
    _food = food.value_or(FoodSave{.flyTime = now()});
}

void FoodMgr::incDishNum() {
    if (_food.dishNum == 0)
        _food.flyTime = now();
    // The sum is made in long long, so a full int cannot overflow before it is saturated.
    _food.dishNum = saturated(_food.dishNum + 1LL);
}

void FoodMgr::decDishNum() {
    if (_food.dishNum == 0)
        return;
    --_food.dishNum;
    _food.flyTime = now();
}

bool FoodMgr::isFlyTime() const {
    return std::chrono::seconds{now() - _food.flyTime} >= std::chrono::hours{FLY_TIME};
}

void FoodMgr::setUnlockItem(const std::vector<int>& items) {
    // The exchange sets the flag and returns the old one, so a repeated item is listed as new only
    // once.
    for (const int item : items)
        if (item >= 0 && item < std::ssize(_food.unlocked) && !std::exchange(_food.unlocked[item], true))
            _newlyUnlocked.push_back(item);
}

} // namespace game
