/*
 * Tries the action as the shop, then as an offerwall, and opens it as an address only if neither
 * takes it.
 */
#include "game/ui/NoticeAction.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "game/base/Shell.h"
#include "game/manager/OfferwallMgr.h"

namespace game {

void runNoticeAction(const std::string& action) {
    if (action == "shop")
        shell().showCustomPopup(CustomPopupId::Shop);
    else if (!action.empty() && !OfferwallMgr::getInstance().showForAction(action))
        engine::runtime().device().openUrl(action);
}

} // namespace game
