#pragma once

#include "game/cook/ani/CookwareAni.h"

namespace game {

/// The bubbles on a boiling liquid.
class BoilAni : public CookwareAni {
public:
    static constexpr std::string_view FRYPAN_YELLOW = "boilFrypanY";
    static constexpr std::string_view POT_WATER = "boilPotW";
    static constexpr std::string_view POT_OIL = "boilPotY";

    explicit BoilAni(std::string_view kind) : CookwareAni(kind, engine::BlendMode::Inherit) {}

    /// Does nothing while it boils.
    void init() {
        if (!visible())
            run();
    }
};

} // namespace game
