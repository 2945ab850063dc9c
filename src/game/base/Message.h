#pragma once

#include <functional>
#include <string>

namespace game {

enum class PopMsgType {
    UnlockDecoGold,
    UnlockDecoGoldAd,
    DorvaDeco,
    DorvaDecoAd,
    NotEnoughGold,
    BonusGold,
    DayKingReward,
    ContestUploadSucc,
    ContestUploadFail,
    ContestVoteSucc,
    ContestUploadMax,
    ContestBonusUpload,
    ContestRemove,
    NetworkErrExit,
    NetworkErrContinue,
    VerErr,
    SelectNoData,
    EndCook,
    Notice,
    ReadyVideo,
    AdReward,
    ReadyVideoGold,
    AdRewardFail,
};

/// One message for the dialog. Its type says which of the other members it uses.
struct Message {
    PopMsgType type{};
    int number = 0;                  ///< A price, the hearts rewarded, or the entry to remove.
    std::string text;                ///< Of a notice.
    std::string action;              ///< Of a notice; empty for none.
    std::function<void()> onYes;     ///< Buys, unlocks or leaves, once any price is paid.
    std::function<void()> onVideo;   ///< Tries on or unlocks, once the video is rewarded.
    std::function<void(int)> onPaid; ///< Pays for a served dish, times the doubling video's multiplier.
};

} // namespace game
