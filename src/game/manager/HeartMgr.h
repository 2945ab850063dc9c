#pragma once

#include "engine/core/Geometry.h"
#include "game/base/Single.h"

namespace game {

/// The level gauge of the top bar, which throws an award's pieces and credits each as it arrives.
class RewardGauge {
public:
    virtual ~RewardGauge() = default;

    virtual void makeHeart(engine::Point from, int amount, int pieces, double probability) = 0;
    virtual void makeGold(engine::Point from, int amount, int pieces) = 0;
    /// Shows the level and the progress that the player data has now.
    virtual void setStarBtn() = 0;
};

/// The one way in which features pay hearts and gold, and the amounts that they pay. Before the top bar has built its
/// gauge, as on the title, nothing flies and an award is credited and saved at once.
class HeartMgr : public Single<HeartMgr> {
public:
    /// The chance that a small award of hearts is raised by half.
    static constexpr double RANDOM_MUL = 0.03;
    static constexpr int BOARD_VOTE_EXP = 2;
    static constexpr double BOARD_VOTE_PROB = 1;
    static constexpr int BOARD_RAND_VOTE_EXP = 2;
    static constexpr int CONTEST_UPLOAD = 10;
    static constexpr int PHOTO_SAVE_HEART = 5;
    static constexpr int PHOTO_SHARE_HEART = 5;
    static constexpr int WASH_GOLD = 100;
    static constexpr int WASH_HEART = 5;
    static constexpr int FRI_WASH_GOLD = 2;
    static constexpr int VOTE_GET_GOLD = 10;
    static constexpr int DAYKING_REWARD_HEART = 1000;
    static constexpr int DAYKING_REWARD_GOLD = 9000;

    /// Where an award that belongs to no place is thrown from.
    static constexpr engine::Point CENTRE{240, 400};
    /// As a count of pieces: one for each unit, up to the gauge's limit.
    static constexpr int ONE_EACH = -1;

    void init(RewardGauge& gauge) { _gauge = &gauge; }

    void makeHeart(engine::Point from, int amount, int pieces = ONE_EACH, double probability = 1);
    void makeGold(engine::Point from, int amount, int pieces = ONE_EACH);

    void setHeartBtn() {
        if (_gauge)
            _gauge->setStarBtn();
    }

private:
    RewardGauge* _gauge = nullptr;
};

} // namespace game
