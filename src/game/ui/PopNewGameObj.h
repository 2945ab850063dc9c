#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/base/NewGameData.h"

namespace game {

/// The banner of another game of the family, which opens its store page. It has its room in the list before its
/// picture has come, and without it.
class PopNewGameObj : public engine::Sprite {
public:
    PopNewGameObj(const NewGameData& game, bool newest);

private:
    engine::Scope _scope;
};

} // namespace game
