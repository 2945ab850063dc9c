#pragma once

#include "engine/storage/Amf3.h"
#include "game/custom/InGameConst.h"

#include <cstdint>

namespace game {

/// The kitchen's part of the save file.
struct FoodSave {
    int dishNum = 0;
    std::int64_t flyTime = 0; ///< When the pile was started or last washed, in server seconds.
    std::array<bool, InGameConst::DECO_NUM_ARR[InGameConst::DECO_MAT_IDX]> unlocked{};
    std::array<engine::amf3::Array, 5> madeFood; ///< Nothing adds to these; they are written back as they were read.
};

/// A flag for each item of each slot or category. One that the lists lack is not set.
class ItemFlags {
public:
    using Lists = std::vector<std::vector<int>>;

    ItemFlags() = default;
    explicit ItemFlags(Lists lists) : _lists(std::move(lists)) {}

    [[nodiscard]] bool has(std::size_t list, std::size_t item) const;
    void set(std::size_t list, std::size_t item);
    /// Sets the flag of every 1 in the lists, and clears none.
    void add(const Lists& lists);
    /// As 1s and 0s.
    [[nodiscard]] const Lists& lists() const { return _lists; }

private:
    Lists _lists;
};

/// What the save file holds. A fresh one is a new player's.
struct PlayerSave {
    PlayerSave();

    /// A member that is missing, or of the wrong type or range, stays a new player's.
    static PlayerSave from(const engine::amf3::Value& object);
    [[nodiscard]] engine::amf3::Value toObject() const;

    std::string nick;
    int gold = 0;
    int exp = 0;
    std::optional<FoodSave> food;
    std::optional<DorvaObj> dorva;
    ItemFlags myChar;
    ItemFlags myHouseBuy;
    PerHouseCate myHouseSet = InGameConst::DEFAULT_HOUSE_ITEM;
};

} // namespace game
