#pragma once

#include "game/cook/CookScene.h"
#include "game/cook/StepId.h"

#include <span>

namespace game {

/// Which scene plays a step, and what its `init` is given.
struct StepEntry {
    StepId id;
    CookScene& (*sceneIn)(engine::Sprite& layer, CookServices& cook);
    int (*argument)(const DishChoices& choices);
};

/// Every step that has a scene, in drawing order. An id that is not here is passed over when its turn comes.
std::span<const StepEntry> stepTable();

/// The steps that make a kind of candy, up to the choice of its box; none for an unknown kind.
std::vector<StepId> recipeOf(int kind);

} // namespace game
