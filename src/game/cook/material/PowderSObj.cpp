#include "game/cook/material/PowderSObj.h"

#include <array>

namespace game {

namespace {

struct Seasoning {
    std::string_view name;
    engine::Colour colour;
    std::string_view grain = "saltPs0000";
    std::string_view description = "ParticleConfigPowderS";
    float reach = 80; ///< From the pivot to the holes.
};

// In the order of PowderSObj::Kind.
constexpr std::array<Seasoning, PowderSObj::BSUGAR + 1> SEASONINGS{{
    {"sugar", engine::WHITE},
    {"salt", engine::WHITE},
    {"baking", engine::WHITE},
    {"pepper", engine::BLACK, "pepperPs0000"},
    {"parsley", {0, 0.5F, 0}},
    {.name = "cheeseF", .colour = {1, 1, 0}, .reach = 55},
    {"sesame", engine::WHITE, "sesamePs0000"},
    // "candy" alone is the sequence of the finished lollipops.
    {"candyS", engine::WHITE, "candyPs0000", "ParticleConfigPowderS_candy"},
    {"hotPepperP", {1, 0, 0}},
    {"cinnamon", {0.2F, 0, 0}},
    {"bSugar", {1, 0.6F, 0}},
}};

} // namespace

PowderSObj::PowderSObj(CookServices& cook, Kind kind)
    : Shaker(cook, {.sequence = SEASONINGS.at(kind).name,
                    .pivot = {0.5F, 0.7F},
                    .arrowAt = {-80, -20},
                    .description = SEASONINGS.at(kind).description,
                    .picture = SEASONINGS.at(kind).grain,
                    .opening = {5, SEASONINGS.at(kind).reach},
                    .sound = SOUND_POWDER_DROP}),
      _kind(kind) {}

void PowderSObj::init(CallBackFunc report) {
    offer(std::move(report), SEASONINGS.at(_kind).colour);
}

} // namespace game
