#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

namespace test {

class Cook;
class Player;

/// How a player makes a milk cream in the pot, whips cream, fills and binds a basket, melts chocolate and works the
/// mixing bowl.
void cookInPot(Cook& cook);
void whipCream(Cook& cook);
void fillBasket(Cook& cook);
void meltChocolate(Cook& cook);
void workBowl(Cook& cook);

/// Cuts the butter once it has settled.
void cutButter(Player& player, engine::Point butter);
/// Knocks the egg twice and breaks it where it is held.
void breakEgg(Player& player, engine::Point egg, engine::Point held);
/// Takes hold of the tool and goes round the vessel until the act has ended.
void stirUntilDone(Cook& cook, std::string_view act, engine::Point grip, engine::Point round);

} // namespace test
