#pragma once

namespace game {

/// The sixteen things that the player can make are numbered in one row: candies, toppings, ribbons. Each group begins
/// at one of these.
enum UnlockItemIdx { FIRST_CANDY = 0, FIRST_TOPPING = 4, FIRST_RIBON = 10 };

} // namespace game
