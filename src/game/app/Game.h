#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/base/Shell.h"

#include <map>

namespace game {

class BgObj;
class Curtains;
class InFriend;
class InGame;
class InScreen;
class PopAwards;
class PopHeart;
class PopHelp;
class PopHouseRank;
class PopImgNotice;
class PopKing;
class PopNewGame;
class PopRandVote;
class PopShop;
class TopInter;

/// The root of the game's display tree. It builds the room, the screens and the shared pop-ups once, in the order
/// they are stacked, changes screens behind the loading picture, and is the `Shell` through which everything below
/// opens pop-ups and messages.
class Game : public Shell, public engine::Sprite {
public:
    Game();

    /// Starts the title screen.
    void init();

    void showMessage(Message message) override;
    void queueMessage(Message message) override;
    void showMk() override;
    void hideMk() override;
    void showCustomPopup(CustomPopupId id, PopupData data) override;
    void visitFriend(const FriendData& kitchen, bool fromRanking) override;
    void setShopEvt(bool on) override;
    void changeScreen(ChangeScreenId id) override;
    [[nodiscard]] ScreenName getNowScreen() const override { return _nowScreen; }

private:
    void buildScreens();
    void buildPopups();
    void coverBannerStrip();
    void makeScreen();
    void swapScreens(NavigationEvent change);
    void followArrival();
    void openCustomPopup(CustomPopupId id, const PopupData& data);

    BgObj* _bgObj = nullptr;
    std::map<ScreenName, InScreen*> _screens;
    InGame* _inGame = nullptr;
    InFriend* _inFriend = nullptr;
    PopHouseRank* _popHouseRank = nullptr;
    PopKing* _popKing = nullptr;
    PopShop* _popShop = nullptr;
    PopHelp* _popHelp = nullptr;
    PopAwards* _popAwards = nullptr;
    TopInter* _topInter = nullptr;
    PopRandVote* _popRandVote = nullptr;
    PopHeart* _popHeart = nullptr;
    PopImgNotice* _popImgNotice = nullptr;
    PopNewGame* _popNewGame = nullptr;
    Curtains* _curtains = nullptr;

    ScreenName _nowScreen = ScreenName::Intro;
    engine::Scope _changing;
    engine::Scope _scope;
};

} // namespace game
