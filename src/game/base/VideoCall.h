#pragma once

#include <functional>

namespace game {

/// What a rewarded video pays.
enum class VideoCallType { RandHeart, Double, Unlock, Char };

/// The network that played a rewarded video.
enum class VideoType { Unity, Admob };

/// What the feature that asks for a video wants done. It travels with the reward request, and the reply's own
/// call type chooses the member that runs, if that one is set.
struct VideoPayload {
    std::function<void(int multiplier)> onDouble;
    std::function<void()> onUnlock;
    std::function<void()> onChar;
};

} // namespace game
