/*
 * Runs the banner, the interstitials and the exit dialog's ad, and hands the rewarded videos their
 * weights. preLoad must come first: it sets the game layer, listens for settings and ad events,
 * and caches the first interstitial. showFullBanner stays off until the settings arrive through
 * init. An interstitial that is shown hides the game and the banner, and the event of its end
 * brings both back and caches the next one.
 */
#include "game/manager/AdMgr.h"

#include "engine/Runtime.h"
#include "game/adzarn/AdZarnBridge.h"
#include "game/base/AppCodes.h"
#include "game/custom/AdMgrConst.h"
#include "game/manager/DataMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/net/ConnectMgr.h"

namespace game {

using namespace AdParams;

namespace {

constexpr int LOAD_FAILURES_TO_GIVE_UP = 5;

void cacheInterstitial() {
    AdZarnBridge::getInstance().cacheInterstitial(AdMgrConst::admob_full_id);
}

} // namespace

void AdMgr::preLoad(GameLayer& main) {
    if constexpr (!AppCodes::adFlag)
        return;
    // Set before anything can call coverGame, which uses the pointer without a check.
    _main = &main;
    _scope.on(ConnectMgr::getInstance().adsArrived, [this](const AdSettings& settings) { init(settings); });
    OfferwallMgr::getInstance().init();

    const AdZarnBridge& ads = AdZarnBridge::getInstance();
    ads.init(AdMgrConst::admob_app_id);
    ads.initMedium(AdMgrConst::admob_exit_id, SIZE_MEDIUM_RECTANGLE, HALIGN_CENTER, VALIGN_MIDDLE);
    _scope.on(ads.happened, [this](const AdEvent& event) { onAdEvent(event); });
    cacheInterstitial();
    _videos.prepare();
}

void AdMgr::init(const AdSettings& settings) {
    if constexpr (!AppCodes::adFlag)
        return;
    _configured = true;
    _fullBannerProb = settings.fullBannerProb;
    _fullBannerProb2 = settings.fullBannerProb2;
    // The dialog gets these rows only if setExitView was called before the settings came.
    if (_exitView)
        _exitView->loadIcon(settings.exitHouse);
    _videos.setWeights(settings.videoValueAdmob, settings.videoValueUnity);
}

void AdMgr::visibleAd(bool show) {
    if constexpr (!AppCodes::adFlag)
        return;
    if (show)
        AdZarnBridge::getInstance().show(AdMgrConst::admob_id, SIZE_SMART_BANNER, HALIGN_CENTER, VALIGN_BOTTOM);
    else
        AdZarnBridge::getInstance().hide();
}

bool AdMgr::showFullBanner(std::optional<double> probability) {
    if (!AppCodes::adFlag || !_configured || _adfreeFlag || DataMgr::getInstance().adsRemoved())
        return false;
    const AdZarnBridge& ads = AdZarnBridge::getInstance();
    // The chance is drawn first, so the bridge is asked for a loaded interstitial only when the
    // draw succeeds. A probability given by the caller replaces the server's first one for this
    // call.
    if (!engine::runtime().random().chance(probability.value_or(_fullBannerProb)) || !ads.isInterstitial())
        return false;
    ads.showInterstitial();
    // Undone in onAdEvent, when the ad closes or fails to show.
    coverGame(true);
    return true;
}

void AdMgr::showExit() {
    if (_exitView)
        _exitView->init();
}

void AdMgr::showMediumAd(bool show) {
    if constexpr (!AppCodes::adFlag)
        return;
    if (show)
        AdZarnBridge::getInstance().showMedium(HALIGN_CENTER, VALIGN_MIDDLE);
    else
        AdZarnBridge::getInstance().hideMedium();
}

void AdMgr::onAdEvent(const AdEvent& event) {
    using enum AdEvent::Type;
    // An interstitial that could not be shown never closes, and would leave the game hidden for good.
    if (event.type == InterstitialClosed || event.type == InterstitialShowFail) {
        cacheInterstitial();
        coverGame(false);
    } else if (event.type == InterstitialCacheFail && ++_interstitialLoadFailCnt < LOAD_FAILURES_TO_GIVE_UP) {
        _scope.after(10s, cacheInterstitial);
    }
}

void AdMgr::coverGame(bool covered) {
    visibleAd(!covered);
    _main->setVisibleGame(!covered);
}

} // namespace game
