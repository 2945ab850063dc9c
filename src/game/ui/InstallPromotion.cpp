/*
 * Offers one game to install and pays for it once it is found on the device. isAdzarn() picks the
 * game, offer() shows the button that opens the poster, and a click on the poster stores the game
 * in _awaited. Each time the application is activated, activeAdZarn() looks whether that game has
 * been installed and grants the reward.
 */
#include "game/ui/InstallPromotion.h"

#include "engine/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "game/base/Assets.h"
#include "game/base/Text.h"
#include "game/extensions/ContactMgr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/AdZarnImage.h"
#include "game/util/Layout.h"

#include <utility>

namespace game {

namespace {

constexpr engine::Point PLACE{400, 411};

} // namespace

InstallPromotion::InstallPromotion(const AdSettings& settings)
    : _apps(settings.installApps), _clickedEarlier(settings.installClick) {
    const auto& atlas = Assets::getAdfree();
    _button = addCentred<engine::Button>(*this, PLACE, atlas.texture(localised("evtBtn")));
    _button->setVisible(false);
    _sparkle = Assets::particles("AdfreeeConfig1", atlas.texture("evtPs0000"));
    _sparkle->setEmitter(PLACE + engine::Point{0, 40});
    addChild(_sparkle);
    _poster = add<AdZarnImage>();
    _burst = Assets::particles("AdfreeeConfig", atlas.texture("adfreeParticle0000"));
    _burst->setEmitter(PLACE);
    addChild(_burst);

    _scope.on(engine::runtime().activated, [this] { activeAdZarn(); });
}

void InstallPromotion::isAdzarn() {
    for (const InstallAppData& app : _apps) {
        // Outside Korean an entry needs activeAbroad as well as active.
        if (!app.active || (lang() != Lang::Ko && !app.activeAbroad))
            continue;
        if (!ContactMgr::getInstance().isInstalledApp(app.packageName))
            return offer(app);
        // An installed game is rewarded only after an earlier click; otherwise the search goes on.
        // With A installed and B not, an earlier click rewards A, and without one B is offered.
        if (_clickedEarlier) {
            _awaited = app;
            return activeAdZarn();
        }
    }
}

void InstallPromotion::offer(const InstallAppData& app) {
    _poster->initData(app);
    _button->setVisible(true);
    _sparkle->start();
    _scope.on(_button->triggered, [this] {
        removeAdzarnBtn();
        _poster->init();
    });
    _scope.on(_poster->clicked, [this, app] { _awaited = app; });
}

void InstallPromotion::removeAdzarnBtn() {
    _button->setVisible(false);
    _sparkle->clear();
}

void InstallPromotion::activeAdZarn() {
    // A game that is not installed yet stays in _awaited, so the next activation checks it again.
    if (!_awaited || !ContactMgr::getInstance().isInstalledApp(_awaited->packageName))
        return;
    // Emptying _awaited before paying keeps a later activation from granting the same reward
    // twice.
    const InstallAppData app = *std::exchange(_awaited, std::nullopt);
    _poster->hide();
    AdZarnImage::report(PromotionReport::InstallReward, app);
    AdMgr::getInstance().setAdfree(true);

    _burst->start(1s);
    _scope.after(5s, [this] { _burst->clear(); });
    for (const Effect chime : {SOUND_BUY0, SOUND_BUY1, SOUND_BUY2})
        playSound(chime);
    if (app.hearts > 0)
        HeartMgr::getInstance().makeHeart(PLACE, app.hearts);
    if (app.gold > 0)
        HeartMgr::getInstance().makeGold(PLACE, app.gold);
}

} // namespace game
