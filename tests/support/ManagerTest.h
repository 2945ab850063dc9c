#pragma once

#include "game/base/Shell.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/HeartMgr.h"
#include "support/EngineTest.h"

namespace test {

/// Stands where the screens would, and notes what the managers ask of them.
struct FakeScreens : game::Shell, game::BoardView, game::RewardGauge {
    bool busy = false;
    std::vector<game::PopMsgType> messages;
    std::vector<game::CustomPopupId> popups;
    std::vector<game::FriendData> visits;
    bool shopEvent = false;
    bool boardShown = true;
    std::vector<game::BoardData> page;
    int total = -1;
    int heartsThrown = 0;
    int goldThrown = 0;

    void showMessage(game::Message message) override { messages = {message.type}; }
    void queueMessage(game::Message message) override { messages.push_back(message.type); }
    void showMk() override { busy = true; }
    void hideMk() override { busy = false; }
    void showCustomPopup(game::CustomPopupId id, game::PopupData) override { popups.push_back(id); }
    void visitFriend(const game::FriendData& kitchen, bool) override { visits.push_back(kitchen); }
    void setShopEvt(bool on) override { shopEvent = on; }
    void changeScreen(game::ChangeScreenId) override {}
    [[nodiscard]] game::ScreenName getNowScreen() const override { return game::ScreenName::Game; }

    [[nodiscard]] bool isShown() const override { return boardShown; }
    void setNowType(game::BoardOrder) override {}
    void setList(game::BoardOrder, const std::vector<game::BoardData>& entries, int count) override {
        page = entries;
        total = count;
    }

    void makeHeart(engine::Point, int amount, int, double) override { heartsThrown += amount; }
    void makeGold(engine::Point, int amount, int) override { goldThrown += amount; }
    void setStarBtn() override {}
};

/// The fixture for the managers and the server client with no screens above them.
class ManagerTest : public EngineTest {
protected:
    ManagerTest() { startRun(); }

    /// Ends the run and begins another on the same files.
    void startRun(const std::string& userId = "ann", const std::string& serverAddress = "");
    /// Ticks until every request, and any that its reply brings on, has been answered.
    void settle();
    [[nodiscard]] std::vector<std::string> toasts();

    std::optional<FakeScreens> screens;
    std::optional<game::Singles> singles;
    engine::Scope scope;
};

} // namespace test
