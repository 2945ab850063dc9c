#pragma once

#include "game/base/FriendData.h"
#include "game/screens/InScreen.h"
#include "game/ui/PopBox.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BgObj;
class NickObj;
class NumObj;
class WashDishAni;

/// Another player's kitchen, with the avatar in their clothes. A visitor may like it, wash its dishes and open its
/// gift box; one who came from the ranking may only open the box. The next visit replaces the current one in place.
class InFriend : public InScreen, public KitchenVisit {
public:
    explicit InFriend(BgObj& room) : _room(room) {}

    /// The kitchen that the next `initialize` shows.
    void setFriendData(const FriendData& kitchen, bool fromRanking);
    void initialize() override;
    void disposeTemporarily() override;

    [[nodiscard]] bool likeFlag() const override { return _likeFlag; }
    bool actLike(engine::Point from) override;
    void nextRandFriend() override;
    /// Reports the like and the washed dishes to the kitchen's owner. Nothing is reported twice.
    void chkSave();

private:
    /// What the owner has not been told yet.
    struct Report {
        int washed = 0;
        bool liked = false;
    };

    void build();
    void listen();
    void showHost();
    void washDish();
    void openBox();

    BgObj& _room;
    WashDishAni* _pile = nullptr;
    engine::Button* _box = nullptr;
    engine::Button* _backBtn = nullptr;
    engine::Button* _nextBtn = nullptr;
    engine::Button* _rankBtn = nullptr;
    LikeButton* _likeBtn = nullptr;
    NumObj* _likes = nullptr;
    NickObj* _nick = nullptr;
    PopBox* _popBox = nullptr;
    std::shared_ptr<engine::ParticleSystem> _boxSparkle;
    std::shared_ptr<engine::ParticleSystem> _washSparkle;

    FriendData _friendData;
    bool _rankFlag = false;
    bool _likeFlag = false;
    bool _isBoxOpen = false;
    int _washNum = 0;
    Report _unreported;
    engine::Scope _visiting;
};

} // namespace game
