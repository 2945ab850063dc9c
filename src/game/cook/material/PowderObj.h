#pragma once

#include "game/cook/material/TiltDispenser.h"

namespace game {

/// A bag of flour, popcorn or fine powder. What pours out counts when it has fallen, so the bar follows the stream.
class PowderObj : public TiltDispenser {
public:
    enum Kind { POPCORN, POWDER, POWDERS };

    PowderObj(CookServices& cook, std::string_view textureName, Kind kind = POWDER);

    /// With a colour, the powder and its dust are of that colour from now on.
    void init(CallBackFunc report, std::optional<engine::Colour> rgb = {});

private:
    Pour _rule;
    engine::ParticleSystem* _stream;
    engine::ParticleSystem* _dust = nullptr;
};

} // namespace game
