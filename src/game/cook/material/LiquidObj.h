#pragma once

#include "game/cook/material/TiltDispenser.h"

namespace game {

/// What a step may change about a liquid. All but the splash stays for later pours.
struct LiquidOptions {
    bool splash = true;
    std::optional<engine::Colour> rgb;
    std::optional<engine::Seconds> lifespan;
    std::optional<engine::Seconds> delay;
    std::optional<Effect> sound;
};

/// A jug, bottle, jar or bowl that pours a hundred units of a liquid or of something loose.
class LiquidObj : public TiltDispenser {
public:
    enum Kind {
        WATER,
        MILK,
        OYSTER,
        SOY,
        CREAM,
        YOGOURMET,
        WINE_W,
        RAWRICE,
        CHILI,
        CHILI_BEAN,
        BUTTER,
        CARAMEL,
        HONEY,
        BOWL_RICE,
        BOWL_DOUGH,
        BOWL_SAUCE,
        STARCHSYRUP,
        CUSTOM,
    };

    /// Without a texture name it shows the kind's own container. An automatic one, once tipped, empties by itself.
    LiquidObj(CookServices& cook, Kind kind, std::string_view textureName = {}, bool automatic = false);

    void init(CallBackFunc report, const LiquidOptions& options = {});

private:
    void buildStreams(Kind kind);

    Pour _rule;
    engine::ParticleSystem* _stream = nullptr;
};

} // namespace game
