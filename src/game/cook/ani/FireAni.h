#pragma once

#include "game/cook/ani/CookwareAni.h"

namespace game {

/// The flames of a burner.
class FireAni : public CookwareAni {
public:
    static constexpr std::string_view CIRCLE = "fireC";
    static constexpr std::string_view QUADRANGLE = "fireQ";
    static constexpr std::string_view GRIDIRON = "fireG";
    static constexpr std::string_view CIRCLE2 = "fireC2"; ///< For a small range.

    explicit FireAni(std::string_view kind) : CookwareAni(kind, engine::BlendMode::Add) {}

    /// Lights them afresh, even when they burn already.
    void init() { run(); }
};

} // namespace game
