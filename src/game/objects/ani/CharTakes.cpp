/*
 * Keeps one row of settings for each take of the avatar and finds it by the value of CharAniType.
 * CharRig::prepare uses the eyes, mouth, tool and poses of a row, while CharAni uses its name, its
 * voice and what follows.
 */
#include "game/objects/ani/CharTakes.h"

#include <array>

namespace game {

namespace {

using enum CharTake::Tool;
using enum CharTake::Voice;
using enum CharTake::Then;

// In the order of CharAniType.
constexpr auto TAKES = std::to_array<CharTake>({
    {"d1", "e1", "i1", Shown, "handLA_handRA", None, Fidget},
    {"d2", "e1", "i2", Shown, "handLA_handRA", None, Idle},
    {"d3", "e1", "i2", Shown, "handLA_handRA", None, Idle},
    {"act_head1", "ei4", "i4", Shown, "handLA_handRA", None, Idle},
    {"act_head2", "e3", "i3", Shown, "handLA_handRA", Cross, Idle},
    {"act_body1", "ei4", "i3", PutAway, "handLA_handRA", None, Idle},
    {"act_leg1", "ei4", "i3", PutAway, "handLA_handRA", None, Idle},
    {"buy_cloth", "e1", "i2", Shown, "handLB_handRB", None, Idle},
    {"buy_cap", "c2", "i3", PutAway, "handLB_handRB", None, Idle},
    {"buy_tool", "c1", "i5", Shown, "handLC_handRA", None, Idle},
    {"cook_ready1", "e1", "i1", Shown, "handLA_handRA", None, Nothing},
    {"cook_ready2", "e1", "i1", Shown, "handLA_handRA", None, Nothing},
    {"cook_clear1", "ei4", "i1", PutAway, "handLA_handRA", Cheer, Nothing},
    {"cook_clear2", "ei4", "i4", PutAway, "handLA_handRA", Cheer, Nothing},
    {"cook_complete", "ei4", "i3", PutAway, "handLB_handRB", Cheer, Nothing},
    {"eat", "e1", "i6_", PutAway, "handLD_handRD", Eating, WaitForFood},
    {"eat_ready", "e1", "i1", PutAway, "handLD_handRD", None, Nothing},
    {"photo", "ef", "i1", PutAway, "", None, Nothing},
});
// Stops the build when a take is added to the enum without a row, as long as ANI_PHOTO stays last.
// Only the count is compared, so the order has to be kept by hand.
static_assert(TAKES.size() == static_cast<std::size_t>(CharAniType::ANI_PHOTO) + 1);

} // namespace

// The table is static, so the reference stays good for the whole run; a value outside it throws.
const CharTake& CharTake::of(CharAniType type) {
    return TAKES.at(static_cast<std::size_t>(type));
}

} // namespace game
