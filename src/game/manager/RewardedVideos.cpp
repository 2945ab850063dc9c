/*
 * Plays one rewarded video at a time and claims its reward once it closes. show stores the call
 * and its payload, then draws a network and starts it. The networks' events later set the watched
 * flag and reach settle, which uses what show stored. prepare must run first, since it connects
 * those events.
 */
#include "game/manager/RewardedVideos.h"

#include "game/adzarn/AdZarnBridge.h"
#include "game/base/Shell.h"
#include "game/custom/AdMgrConst.h"
#include "game/net/ConnectMgr.h"
#include "game/util/ZarnUtil.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

/// The weights come from the server, and each unit takes a place in the bag.
constexpr int HEAVIEST = 10'000;

} // namespace

void RewardedVideos::prepare() {
    _network.setGameId(AdMgrConst::unity_ads_id);
    const AdZarnBridge& ads = AdZarnBridge::getInstance();
    ads.initVideo();
    ads.loadVideo(AdMgrConst::admob_video_id);
    _scope.on(ads.happened, [this](const AdEvent& event) { onAdEvent(event); });
    _scope.on(_network.completed, [this] { _watchedToEnd = true; });
    _scope.on(_network.closed, [this] { settle(VideoType::Unity); });
}

void RewardedVideos::setWeights(int admob, int unity) {
    _videoValueAdmob = std::clamp(admob, 0, HEAVIEST);
    _videoValueUnity = std::clamp(unity, 0, HEAVIEST);
    // The old bag was filled by the old weights, so it is thrown away and the next draw fills a
    // new one.
    _videoOrder.clear();
}

bool RewardedVideos::havePreload() {
    return AdZarnBridge::getInstance().isVideo();
}

void RewardedVideos::show(VideoCallType call, VideoPayload payload) {
    _callType = call;
    // Kept until the video closes, because the claim is made only then.
    _videoData = std::move(payload);
    const VideoType first = drawNetwork();
    const VideoType second = first == VideoType::Admob ? VideoType::Unity : VideoType::Admob;
    for (const VideoType network : {first, second})
        if (play(network))
            return;
}

VideoType RewardedVideos::drawNetwork() {
    if (_videoOrder.empty()) {
        // Weights 2 and 1 fill the bag with two Admob entries and one Unity, so three draws match
        // the weights exactly and only their order is random.
        _videoOrder.insert(_videoOrder.end(), _videoValueAdmob, VideoType::Admob);
        _videoOrder.insert(_videoOrder.end(), _videoValueUnity, VideoType::Unity);
        ZarnUtil::shuffle(_videoOrder);
        ZarnUtil::shuffle(_videoOrder);
    }
    // With both weights at 0 the bag stays empty. The answer is then only a formality, as play
    // refuses both networks.
    if (_videoOrder.empty())
        return VideoType::Unity;
    const VideoType drawn = _videoOrder.front();
    _videoOrder.erase(_videoOrder.begin());
    return drawn;
}

bool RewardedVideos::play(VideoType network) const {
    // The weight is tested here as well as in the bag, because show also tries the network that
    // was not drawn.
    if (network == VideoType::Admob && _videoValueAdmob > 0 && havePreload())
        AdZarnBridge::getInstance().showVideo();
    else if (network == VideoType::Unity && _videoValueUnity > 0 && _network.isReady())
        _network.show();
    else
        return false;
    return true;
}

void RewardedVideos::onAdEvent(const AdEvent& event) {
    if (event.type == AdEvent::Type::VideoOnRewarded) {
        // This only notes the reward. The claim waits for the closing event, so the reward event
        // has to arrive before it.
        _watchedToEnd = true;
    } else if (event.type == AdEvent::Type::VideoAdClosed) {
        settle(VideoType::Admob);
        // The next video is requested once this one is closed, whether or not it was watched to
        // the end.
        AdZarnBridge::getInstance().loadVideo(AdMgrConst::admob_video_id);
    }
}

void RewardedVideos::settle(VideoType network) {
    // Reading the flag also clears it, so the next video cannot be claimed on the strength of this
    // one.
    if (std::exchange(_watchedToEnd, false))
        ConnectMgr::getInstance().getVideoAdReward(network, _callType, _videoData);
    else
        shell().showMessage({.type = PopMsgType::AdRewardFail});
}

} // namespace game
