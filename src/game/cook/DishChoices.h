#pragma once

namespace game {

enum class EatType { None = -1, Bite, Feed };

/// What the player has chosen for the dish being made. Each number is also the frame of the thing's pictures.
struct DishChoices {
    /// Not asked yet, or skipped.
    static constexpr int NONE = -1;
    static constexpr int CANDY_KINDS = 4;

    int mMat = NONE; ///< The candy: strawberry, kiwi, fox or dormouse.
    int dish = NONE; ///< The box.
    int topping = NONE;
    int ribon = NONE;
    EatType eat = EatType::None;

    /// The first two candies hold fruit and take a topping; the others get a face drawn on them.
    [[nodiscard]] bool hasFruit() const { return mMat < 2; }
};

} // namespace game
