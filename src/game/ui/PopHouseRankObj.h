#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/base/FriendData.h"

namespace game {

class LoadImage;

/// One row of the kitchen ranking: rank, thumbnail, nickname and likes.
class PopHouseRankObj : public engine::Sprite {
public:
    /// The kitchen's `idx` is its rank. The player's own row has a colour of its own and cannot be tapped.
    PopHouseRankObj(const FriendData& kitchen, bool own);

    /// Fetches the thumbnail, which a closed ranking does not hold.
    void showThumb();
    void releaseThumb();

    /// The thumbnail was tapped.
    engine::Signal<const FriendData&> chosen;

private:
    void addRank(int rank);

    std::string _id;
    LoadImage* _thumb;
    engine::Scope _scope;
};

} // namespace game
