#pragma once

#include "game/base/FriendData.h"
#include "game/base/Single.h"

#include <optional>
#include <vector>

namespace game {

/// The kitchens of other players: a queue of random ones, fetched in batches, and the ranking by likes, which is
/// fetched once in a run.
class FriendMgr : public Single<FriendMgr> {
public:
    /// The rows that the ranking asks for.
    static constexpr int RANK_MAX = 50;

    /// Visits the next kitchen of the queue, or asks for a batch and visits its first.
    void goRandFriend();
    void setRandData(const std::vector<FriendData>& batch);

    /// The ranking, or null while there is none. Then it is asked for, and its arrival opens the pop-up.
    const std::vector<FriendData>* getRankData();
    void setRankData(std::vector<FriendData> rows, int myRank, int myLike);
    [[nodiscard]] int getMyRank() const { return _myRank; }
    [[nodiscard]] int getMyLike() const { return _myLike; }

private:
    void visitNext();

    std::vector<FriendData> _queue;
    std::optional<std::vector<FriendData>> _ranking;
    int _myRank = 1;
    int _myLike = 0;
};

} // namespace game
