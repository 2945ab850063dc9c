/*
 * Presents an install promotion as a poster and reports what the player does with it. `initData`
 * must come before `init`: it stores the app and starts fetching its picture, while `init` opens
 * the popup and reports a view of the stored app. A tap reports the click, opens the app's own
 * link or, if that is empty, its market page, and then emits `clicked`.
 */
#include "game/ui/AdZarnImage.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "game/base/Assets.h"
#include "game/base/Text.h"
#include "game/manager/SoundMgr.h"
#include "game/net/Addresses.h"
#include "game/net/ConnectMgr.h"
#include "game/util/Layout.h"
#include "game/util/Pictures.h"

#include <utility>

namespace game {

AdZarnImage::AdZarnImage() : PicturePopup(Assets::getAdfree().texture("xBtnA0000")) {}

void AdZarnImage::report(PromotionReport step, const InstallAppData& app) {
    constexpr int INSTALL_REWARD = 1;
    ConnectMgr::getInstance().connAdZarn(step, app.packageName, INSTALL_REWARD, INSTALL_REWARD);
}

void AdZarnImage::initData(const InstallAppData& app) {
    // Korean gets `imgTl`; other languages get `imgTlEn`, or `imgTl` when that is empty.
    const std::string& name = lang() == Lang::Ko || app.imgTlEn.empty() ? app.imgTl : app.imgTlEn;
    // The poster of the last call stays as it is, loaded or on its way.
    if (std::exchange(_fileName, name) == name)
        return;
    _app = app;
    fetchCachedPicture(_loading, {"com.zarn.adzarn.", name}, addresses::promotion(name), PicturePlace::Banner,
                       [this](engine::Bitmap picture) { showPicture(std::move(picture)); });
}

void AdZarnImage::init() {
    open();
    _whileOpen.on(_xBtn->triggered, [this] { hide(); });
    onPress(_whileOpen, *_img, [this] {
        report(PromotionReport::InstallClick, _app);
        if (_app.installLink.empty())
            ConnectMgr::linkMarket(_app.packageName);
        else
            engine::runtime().device().openUrl(_app.installLink);
        clicked.emit();
    });
    playSound(SOUND_POP_OPEN);
    report(PromotionReport::View, _app);
}

} // namespace game
