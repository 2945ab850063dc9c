#pragma once

#include "game/base/Cate.h"

#include <variant>

namespace game {

/// Something that the wardrobe sells: an item of an outfit slot or of a kitchen category. Its level and price follow
/// from its number.
struct WardrobeItem {
    static constexpr int NONE = -1;

    std::variant<FashionCate, HouseCate> cate;
    int index = NONE;

    /// The player's level that unlocks it, 0 to 5.
    [[nodiscard]] int level() const;
    [[nodiscard]] int price() const;
    /// Its frame of "itemImg", or for a kitchen item of "houseItemImg".
    [[nodiscard]] int pictureFrame() const;

    /// Null for an item of the other kind.
    [[nodiscard]] const FashionCate* slot() const { return std::get_if<FashionCate>(&cate); }
    [[nodiscard]] const HouseCate* category() const { return std::get_if<HouseCate>(&cate); }
};

} // namespace game
