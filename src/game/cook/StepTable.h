#pragma once

#include "game/cook/CookScene.h"
#include "game/cook/StepId.h"

#include <span>

namespace game {

class CookObj;

/// Which scene plays a step, and what its `init` is given.
struct StepEntry {
    StepId id;
    CookScene& (*sceneIn)(engine::Sprite& layer, CookServices& cook);
    /// It may also ready the table for the step.
    int (*argument)(CookObj& cook);
    /// No recipe of ours plays the further steps, so they are built when a dish first needs them, and not with the
    /// controller.
    bool onFirstUse = false;
};

/// Every step that has a scene; those built with the controller in drawing order. An id that is not here is passed
/// over when its turn comes.
std::span<const StepEntry> stepTable();

/// The starts of steps that take more than a constant.
int candyKind(CookObj& cook);
/// The bowl takes the types that the recipe queued for it in turn, and the first when none is left.
int nextBowlType(CookObj& cook);
/// The whisking is done on its mat.
int onWhiskingMat(CookObj& cook);

/// The steps that make a kind of candy, up to the choice of its box; none for an unknown kind.
std::vector<StepId> recipeOf(int kind);

} // namespace game
