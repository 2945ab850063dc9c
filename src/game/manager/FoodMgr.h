#pragma once

#include "game/base/Single.h"
#include "game/manager/PlayerSave.h"

namespace game {

/// The kitchen's part of the player's state: the pile of dirty dishes, and which of the sixteen made items are
/// unlocked (0 to 3 are the candy kinds, 4 to 9 the toppings, 10 to 15 the ribbons). Nothing here saves by itself.
class FoodMgr : public Single<FoodMgr> {
public:
    /// Hours after which an untouched pile draws flies.
    static constexpr int FLY_TIME = 6;

    /// None starts a new kitchen.
    void parseSaveObj(const std::optional<FoodSave>& food);
    [[nodiscard]] const FoodSave& getSaveObj() const { return _food; }

    [[nodiscard]] int getDishNum() const { return _food.dishNum; }
    void incDishNum();
    void decDishNum();
    [[nodiscard]] bool isFlyTime() const;

    [[nodiscard]] bool getIsLockArr(int item) const { return _food.unlocked.at(item); }
    void setUnlockItem(const std::vector<int>& items);
    /// The items unlocked since the current dish began, in that order.
    [[nodiscard]] const std::vector<int>& getNewArr() const { return _newlyUnlocked; }
    void initNew() { _newlyUnlocked.clear(); }

private:
    FoodSave _food;
    std::vector<int> _newlyUnlocked;
};

} // namespace game
