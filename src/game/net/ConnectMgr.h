#pragma once

#include "engine/core/Scope.h"
#include "game/base/AdSettings.h"
#include "game/base/BoardData.h"
#include "game/base/Single.h"
#include "game/base/VideoCall.h"

#include <string>

namespace game {

/// The game's one client of the game server and the upload server. An operation that the player waits for shows the
/// busy indicator, and a message when it fails; the reports run silently. Every request is an exchange of its own,
/// and nothing is tried twice. A caller that wants to hear back names a scope: clearing it silences the callback,
/// while the request runs on.
class ConnectMgr : public Single<ConnectMgr> {
public:
    /// The settings of a version check that found this version current, in this order.
    engine::Signal<const HouseAdSettings&> houseAdsArrived;
    engine::Signal<const AdSettings&> adsArrived;

    /// The first request of a run. The new-user check follows it under the same busy indicator.
    void chkVersion();
    /// Fills the managers and calls back, leaving the busy indicator for the caller to hide.
    void getGameInfo(engine::Scope& owner, std::function<void()> onReady);

    void getListData(BoardOrder order, int start);
    /// Likes an entry on the board. `afterVote` runs on any reply, and hears whether the server took the like.
    void voteData(int idx, engine::Scope& owner, std::function<void(bool taken)> afterVote);
    /// Likes one of the random vote's two photos.
    void randVoteData(int idx);
    void removeData(int idx);
    void getRandSelectData(engine::Scope& owner, std::function<void(const BoardData&, const BoardData&)> onPair);
    void uploadData(const std::string& fileName, std::string jpeg);
    void getDayKingReward();

    void saveLvData();
    /// Uploads the look and the owned items with the avatar's thumbnail.
    void saveData(std::string png);
    void getUpHeart();

    void getRandFriend();
    void saveFriLike(int idx, int washed, bool liked);
    void getHouseRank();

    void getVideoAdReward(VideoType video, VideoCallType call, VideoPayload payload = {});
    void connAdZarn(PromotionReport report, const std::string& appPackage, int rewardType, int rewardCode);
    /// Counts a tap on another game of ours through the sender's own request: a log of that sender that is still
    /// under way is replaced, while another sender's runs on.
    static void logHouseClick(engine::Scope& request, const std::string& gameCode, HouseClick place);

    /// Opens the store page of this game, or of another package.
    static void linkMarket();
    static void linkMarket(const std::string& appId);
    static void linkMoreGames();

private:
    void chkNewUser();

    engine::Scope _requests;
};

} // namespace game
