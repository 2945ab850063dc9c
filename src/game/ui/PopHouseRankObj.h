#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/base/FriendData.h"

namespace game {

/// One row of the kitchen ranking: rank, thumbnail, nickname and likes. It fetches its thumbnail once, when it is made.
class PopHouseRankObj : public engine::Sprite {
public:
    /// The kitchen's `idx` is its rank. The player's own row has a colour of its own and cannot be tapped.
    PopHouseRankObj(const FriendData& kitchen, bool own);

    /// The thumbnail was tapped.
    engine::Signal<const FriendData&> chosen;

private:
    void addRank(int rank);

    engine::Scope _scope;
};

} // namespace game
