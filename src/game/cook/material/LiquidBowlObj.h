#pragma once

#include "game/cook/material/TiltDispenser.h"

namespace game {

/// A bowl, pot, can or pan of something runny, whose content sinks out of sight as it pours. The container's two
/// pictures and the content are named by the step; the kind says how they sit and how far it tips.
class LiquidBowlObj : public TiltDispenser {
public:
    enum Kind { C_BOWL, C_POT, C_BOWLS, C_CAN, C_FRYPAN, C_CUSTOM };

    /// The container's pictures are its name with "B" behind the content and "F" before it, in the second page of
    /// the further steps unless another is named.
    LiquidBowlObj(CookServices& cook, engine::Colour rgb, Kind kind, std::string_view containerName,
                  std::string_view materialName, bool automatic = false,
                  const engine::TextureAtlas* pictures = nullptr);

    /// A lifespan replaces that of the stream's drops; the frame chooses the content's look.
    void init(CallBackFunc report, engine::Seconds delay, Effect sound, std::optional<engine::Seconds> lifespan = {},
              int frame = 0);

private:
    void poured(int unit) override;

    engine::Colour _rgb;
    Pour _rule;
    engine::Clip* _content;
    engine::ParticleSystem* _stream;
};

} // namespace game
