/*
 * Fetches the thumbnail of one promoted game, becomes touchable once it is there, and on a tap
 * logs the click and opens the game's address.
 */
#include "game/ui/ExitIcon.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "game/manager/SoundMgr.h"
#include "game/net/Addresses.h"
#include "game/net/ConnectMgr.h"
#include "game/util/Pictures.h"

namespace game {

using namespace engine;

namespace {

/// An icon of 100 pixels at nine tenths. A larger one would cover its neighbours and the buttons.
constexpr Size PLACE{90, 90};
constexpr int RETRIES = 5;

} // namespace

ExitIcon::ExitIcon(ExitIconData row, Scope& clickLog) : Image(Texture{}), _row(std::move(row)), _clickLog(clickLog) {
    setTouchable(false);
    // Acts on the release, and only if the finger is still over the icon, so sliding off cancels
    // the tap.
    _scope.on(touched, [this](const Touch& touch) {
        if (touch.ended() && covers(touch.at))
            follow();
    });
    load(RETRIES);
}

void ExitIcon::load(int retriesLeft) {
    const auto show = [this](Bitmap picture) {
        setSize(PLACE);
        stretchTexture(Texture::fromBitmap(std::move(picture), "exitIcon"));
        setTouchable(true);
    };
    // With RETRIES at 5 there are up to six attempts, each new one three seconds after a failure.
    // After the sixth the icon stays empty and untouchable.
    fetchPicture(_scope, addresses::icon(_row.thumbnail), PicturePlace::Thumbnail, show, [this, retriesLeft] {
        if (retriesLeft > 0)
            _scope.after(3s, [this, retriesLeft] { load(retriesLeft - 1); });
    });
}

void ExitIcon::follow() const {
    ConnectMgr::logHouseClick(_clickLog, _row.code, HouseClick::Icon);
    runtime().device().openUrl(_row.url);
    playSound(SOUND_BTN_CLICK);
}

} // namespace game
