/*
 * Reserves a transparent area of fixed size, then fetches the picture through a cache and lays the
 * tappable banner over it on arrival.
 */
#include "game/ui/PopNewGameObj.h"

#include "game/base/Assets.h"
#include "game/base/Text.h"
#include "game/net/Addresses.h"
#include "game/net/ConnectMgr.h"
#include "game/util/Layout.h"
#include "game/util/Pictures.h"

namespace game {

PopNewGameObj::PopNewGameObj(const NewGameData& game, bool newest) {
    // The height must match the list's step in `PopNewGame`, or banners would overlap or leave
    // gaps.
    add<engine::Quad>(engine::Size{364, 188})->setAlpha(0);

    const std::string name = Text{.ko = game.imgK, .en = game.imgE, .ja = game.imgJ}.str();
    const PictureCache cache{"/sdcard/Android/data/com.zarn.tl/.img/com.zarn.newgame.", name,
                             PictureCache::Format::Jpeg};
    // The picture can come after the constructor has returned, so the callback copies `appId` and
    // doesn't hold on to `game`. It does use `this`, and so belongs to `_scope`, which ends with
    // the banner.
    fetchCachedPicture(_scope, cache, addresses::newGameBanner(name), PicturePlace::Banner,
                       [this, appId = game.appId, newest](engine::Bitmap picture) {
                           auto* banner = add<engine::Image>(engine::Texture::fromBitmap(std::move(picture), "banner"));
                           onTap(_scope, *banner, Axis::Vertical, [appId] { ConnectMgr::linkMarket(appId); });
                           if (newest)
                               untouchable(addAt(*this, {-1, -1}, Assets::getPopup().texture("newMark0000")));
                       });
}

} // namespace game
