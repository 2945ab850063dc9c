#include "game/cook/material/SauceObj.h"

#include <array>

namespace game {

namespace {

// In the order of SauceObj::Type.
constexpr std::array<engine::Point, 4> NOZZLES{{{5, 115}, {0, 145}, {0, 135}, {5, 80}}};

} // namespace

SauceObj::SauceObj(CookServices& cook, Type type, std::string_view textureName)
    : Shaker(cook, {.sequence = textureName,
                    .pivot = {0.5F, 0.75F},
                    .arrowAt = {-80, 20},
                    .description = "ParticleConfigSauce",
                    .picture = "bubblePs0000",
                    .opening = NOZZLES.at(type),
                    .sound = SOUND_SAUCE_DROP}) {}

} // namespace game
