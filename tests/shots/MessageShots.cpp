/*
 * Shows seven messages one after another and shoots each half a second after it opens. The bonus,
 * the counts of likes and washes and the dish number are set first, so they are in place when the
 * messages come up. Nothing here closes a message before the next is shown.
 */
#include "game/base/Shell.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FoodMgr.h"
#include "support/Shots.h"

using enum game::PopMsgType;

/// Each button set and side picture, and the longest texts.
TEST_P(Shots, Messages) {
    startAtHub();
    game::DataMgr::getInstance().setBonusExp(128);
    game::DataMgr::getInstance().cacheUpHeartGoldAd({}, {.newLikes = 36, .washes = 12});
    game::FoodMgr::getInstance().parseSaveObj(game::FoodSave{.dishNum = 12});

    const std::pair<const char*, game::PopMsgType> messages[] = {
        {"ok", ContestUploadMax},  {"yes-no", ReadyVideoGold}, {"gold-video-no", DorvaDecoAd},
        {"price", UnlockDecoGold}, {"bonus", BonusGold},       {"day-winner", DayKingReward},
        {"end-cook", EndCook},
    };
    for (const auto& [name, type] : messages) {
        game::shell().showMessage({.type = type, .number = 4500});
        player.wait(0.5s);
        shoot(std::string{"message-"} + name);
    }
}
