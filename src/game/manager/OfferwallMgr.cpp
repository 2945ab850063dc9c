/*
 * Connects the game to its offerwalls and to the analytics extension. init creates the contexts
 * and starts the first session, after which the show methods open a wall. TNK and adpop are given
 * the same scrambled device ID before they open, while openNas takes its user data from the
 * caller.
 */
#include "game/manager/OfferwallMgr.h"

#include "game/base/AppCodes.h"
#include "game/custom/AdMgrConst.h"
#include "game/extensions/ExtensionIds.h"
#include "game/extensions/TnkBridge.h"
#include "game/util/EncDec.h"

namespace game {

namespace {

bool adpopPaysHearts() {
    // Reads up to four digits after the first character, so an ID such as \"x0012\" would give 12
    // and let adpop pay hearts. The ID must have a digit there, as stoi throws otherwise.
    const int familyNumber = std::stoi(std::string{AppCodes::TAVOLIN_ID}.substr(1, 4));
    return familyNumber >= 11;
}

std::string scrambledUserId() {
    return EncDec::encrypt0(AppCodes::getInstance().DEVICE_ID);
}

} // namespace

void OfferwallMgr::init() {
    TnkBridge::getInstance();
    // The analytics context has to exist before analyticsStart uses it.
    _analytics = ExtensionContext{extensionId::ANALYTICS};
    _analytics.call("startApplication");
    analyticsStart();
    _adpop = ExtensionContext{extensionId::ADPOP};
    initNas(false);
}

void OfferwallMgr::analyticsStart() const {
    _analytics.call("startSession");
    if constexpr (AdMgrConst::vantorActive())
        TnkBridge::getInstance().startNewVantor();
}

void OfferwallMgr::showHeartWall() const {
    adpopPaysHearts() ? showAdpop() : showTNK();
}

void OfferwallMgr::showGoldWall() const {
    adpopPaysHearts() ? showTNK() : showAdpop();
}

bool OfferwallMgr::showForAction(std::string_view action) const {
    if (action == "tnk")
        showTNK();
    else if (action == "adpop")
        showAdpop();
    else
        // Notices may still name this one, which the game does not offer; it must not be taken for a link.
        return action == "tapjoy";
    return true;
}

void OfferwallMgr::showTNK() {
    TnkBridge::getInstance().setCustno(scrambledUserId());
    TnkBridge::getInstance().showAdList();
}

void OfferwallMgr::showAdpop() const {
    // Adpop's user ID is set through the analytics context, not through its own, and must be there
    // before the wall opens.
    _analytics.call("setUserId", {scrambledUserId()});
    _adpop.call("open");
}

void OfferwallMgr::initNas(bool testMode) {
    _nas = ExtensionContext{extensionId::NAS};
    _nas.call("initForOwnServer", {testMode});
}

void OfferwallMgr::openNas(const std::string& userData) const {
    _nas.call("open", {userData});
}

} // namespace game
