/*
 * Serves visits to random kitchens and the house ranking, asking ConnectMgr when it has nothing
 * stored. The answers come back through setRandData and setRankData, which carry on with the visit
 * or the pop-up.
 */
#include "game/manager/FriendMgr.h"

#include "game/base/AppCodes.h"
#include "game/base/Shell.h"
#include "game/net/ConnectMgr.h"

namespace game {

void FriendMgr::goRandFriend() {
    if (_queue.empty())
        ConnectMgr::getInstance().getRandFriend();
    else
        visitNext();
}

void FriendMgr::setRandData(const std::vector<FriendData>& batch) {
    for (const auto& kitchen : batch)
        if (kitchen.id != AppCodes::getInstance().DEVICE_ID)
            _queue.push_back(kitchen);
    if (!_queue.empty())
        visitNext();
}

const std::vector<FriendData>* FriendMgr::getRankData() {
    if (_ranking)
        return &*_ranking;
    ConnectMgr::getInstance().getHouseRank();
    return nullptr;
}

void FriendMgr::setRankData(std::vector<FriendData> rows, int myRank, int myLike) {
    int position = 0;
    for (auto& row : rows)
        row.idx = ++position;
    _ranking = std::move(rows);
    // A negative rank or like count leaves the earlier value in place.
    if (myRank >= 0)
        _myRank = myRank;
    if (myLike >= 0)
        _myLike = myLike;
    shell().showCustomPopup(CustomPopupId::HouseRank);
}

void FriendMgr::visitNext() {
    // The entry is moved out first, because erasing it would destroy what the visit needs.
    const auto next = std::move(_queue.front());
    _queue.erase(_queue.begin());
    shell().visitFriend(next, false);
}

} // namespace game
