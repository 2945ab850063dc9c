/*
 * Checks in turn what there is to tell the player and hands each item to the shell as a message or
 * popup. Held-back credits are settled first, then come new games, rewards, text notices and
 * picture notices.
 */
#include "game/screens/Greeting.h"

#include "game/base/AppCodes.h"
#include "game/base/Shell.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FoodMgr.h"
#include "game/ui/PopNewGame.h"

#include <algorithm>

namespace game {

namespace {

/// Hands over the words and the action of each notice that is meant for the player's language and version.
void forEachNotice(NoticeType type, const std::function<void(const std::string&, const std::string&)>& show) {
    const double version = AppCodes::getInstance().GAME_VERSION;
    for (const NoticeData& notice : BoardMgr::getInstance().getNoticeData(type)) {
        // Korean players get descK and all others, Japanese included, get descE. A notice with no
        // words in that field is skipped.
        const std::string& words = lang() == Lang::Ko ? notice.descK : notice.descE;
        // Both ends count: a notice for 1.2 to 1.4 shows in versions 1.2 and 1.4 themselves.
        if (!words.empty() && notice.verMin <= version && version <= notice.verMax)
            show(words, notice.data);
    }
}

} // namespace

void greetPlayer() {
    DataMgr& data = DataMgr::getInstance();
    data.chkCacheUpHeartGold();

    // One popup opens however many listed games are new.
    if (std::any_of(data.getNewList().begin(), data.getNewList().end(), PopNewGame::lists))
        shell().showCustomPopup(CustomPopupId::NewGame);

    // Washing by friends counts here just while there are dishes.
    const bool dishesWashed = data.getFriWash() > 0 && FoodMgr::getInstance().getDishNum() > 0;
    // One message stands for all three causes, so several at once do not queue several messages.
    if (data.getBonusExp() > 0 || data.getFriLike() > 0 || dishesWashed)
        shell().queueMessage({PopMsgType::BonusGold});
    if (data.getDayKingReward() > 0)
        shell().queueMessage({PopMsgType::DayKingReward});

    forEachNotice(NoticeType::Text, [](const std::string& text, const std::string& action) {
        shell().queueMessage({.type = PopMsgType::Notice, .text = text, .action = action});
    });
    forEachNotice(NoticeType::Picture, [](const std::string& fileName, const std::string& action) {
        shell().showCustomPopup(CustomPopupId::NoticeImgData, PictureNotice{fileName, action});
    });
    shell().showCustomPopup(CustomPopupId::NoticeImg);
}

} // namespace game
