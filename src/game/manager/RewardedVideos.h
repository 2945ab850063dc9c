#pragma once

#include "game/adzarn/AdEvent.h"
#include "game/base/VideoCall.h"
#include "game/extensions/VideoNetwork.h"

namespace game {

/// The ad manager's rewarded videos. Two networks take turns, drawn from a bag that the server weights, and each
/// stands in when the other has nothing loaded. A video that was watched to its end is claimed from the server;
/// the device alone never pays.
class RewardedVideos {
public:
    void prepare();
    /// A network of weight 0 never plays.
    void setWeights(int admob, int unity);

    [[nodiscard]] static bool havePreload();
    /// Whether either network has a video, whatever its weight.
    [[nodiscard]] bool available() const { return _network.isReady() || havePreload(); }
    /// Does nothing when neither network can play.
    void show(VideoCallType call, VideoPayload payload);

private:
    [[nodiscard]] VideoType drawNetwork();
    [[nodiscard]] bool play(VideoType network) const;
    void onAdEvent(const AdEvent& event);
    void settle(VideoType network);

    VideoNetwork _network;
    int _videoValueAdmob = 0;
    int _videoValueUnity = 1;
    std::vector<VideoType> _videoOrder; ///< The bag.
    VideoCallType _callType{};
    VideoPayload _videoData;
    bool _watchedToEnd = false;
    engine::Scope _scope;
};

} // namespace game
