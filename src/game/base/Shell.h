#pragma once

#include "game/base/BoardData.h"
#include "game/base/FriendData.h"
#include "game/base/Message.h"
#include "game/events/NavigationEvent.h"

#include <variant>

namespace game {

enum class CustomPopupId {
    TopInter,
    Shop,
    Heart,
    Help,
    Award,
    NewGame,
    King,
    HouseRank,
    RandVote,
    NoticeImgData,
    NoticeImg
};

/// Opens the level pop-up in its level-up form.
struct LevelUp {};

struct PictureNotice {
    std::string fileName;
    std::string action;
};

/// What a pop-up is opened with: `LevelUp` for Heart, the winner for King, a notice for NoticeImgData.
using PopupData = std::variant<std::monostate, LevelUp, BoardData, PictureNotice>;

/// What the root object and the message dialog offer to everybody below them. The root object implements it, and is
/// `shell()` for as long as it lives.
class Shell {
public:
    Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
    virtual ~Shell();

    /// Opens a message in place of the one shown.
    virtual void showMessage(Message message) = 0;
    /// Opens a message once those shown and waiting have closed.
    virtual void queueMessage(Message message) = 0;

    /// The busy indicator is on or off: one hide ends any number of shows.
    virtual void showMk() = 0;
    virtual void hideMk() = 0;

    virtual void showCustomPopup(CustomPopupId id, PopupData data = {}) = 0;
    virtual void visitFriend(const FriendData& kitchen, bool fromRanking) = 0;
    virtual void setShopEvt(bool on) = 0;

    /// Covers the stage with the loading picture, and changes the screen behind it.
    virtual void changeScreen(ChangeScreenId id) = 0;
    [[nodiscard]] virtual ScreenName getNowScreen() const = 0;
};

Shell& shell();

/// The busy indicator, for those who may ask for it before the root object exists: until then it does nothing.
void showLoading();
void hideLoading();

} // namespace game
