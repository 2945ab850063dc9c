/*
 * Carries the game from the splash to the title screen. start() asks for the advertising id,
 * identify() settles the ids and begins reading rigs, createGame() builds the root object, and
 * checkLoaded() fades the splash and starts the title. The scopes divide the work by lifetime: one
 * for the wait for the id, one for what touches the splash, and one for the rest of the run.
 */
#include "game/app/Main.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/display/Image.h"
#include "engine/motion/Tween.h"
#include "engine/render/Filter.h"
#include "engine/storage/Storage.h"
#include "game/app/Game.h"
#include "game/app/UserId.h"
#include "game/base/AppCodes.h"
#include "game/base/Assets.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopExit.h"

#include <utility>

namespace game {

using engine::runtime;

namespace {

// Korean is tested before Japanese, and English is the fallback. "ko-KR" gives Lang::Ko and
// country "KR"; a locale without a dash leaves country as it was.
void readLocale(AppCodes& codes, const std::string& locale) {
    const auto has = [&locale](const char* code) { return locale.find(code) != std::string::npos; };
    codes.LANG = has("ko") ? Lang::Ko : has("ja") ? Lang::Ja : Lang::En;
    if (const std::size_t dash = locale.find('-'); dash != std::string::npos)
        codes.country = locale.substr(dash + 1);
}

} // namespace

Main::Main() {
    AppCodes& codes = AppCodes::getInstance();
    codes.GAME_VERSION = DORVA_VERSION;
    readLocale(codes, runtime().device().locale());
    showSplash();
}

void Main::start(const Servers& servers) {
    AppCodes& codes = AppCodes::getInstance();
    codes.gameServer = servers.game;
    codes.uploadServer = servers.upload;
    runtime().storage().sweepDrafts();

    runtime().device().requestAdvertisingId(_awaitingAdId, [this](std::string id) { identify(std::move(id)); });
    // After 3 s the game goes on with an empty advertising id. identify() clears the scope that
    // the request also hangs on, so a later reply does not build a second game.
    _awaitingAdId.after(3s, [this] { identify({}); });
    AdMgr::getInstance().preLoad(*this);

    runtime().classic().addChild(PopExit::share());
    PopExit::getInstance().setMain(*this);
    SoundMgr::getInstance().init();
}

void Main::tellSaveStartedOver() {
    SaveMgr::tellStartedOver();
}

// The body runs before any member is destroyed, so both display trees are emptied while _singles
// and the scopes still exist.
Main::~Main() {
    // What is on show goes before the managers that it uses.
    runtime().classic().removeChildren();
    runtime().stage().removeChildren();
}

// Does nothing until createGame() has set _game.
void Main::setVisibleGame(bool visible) {
    if (_game)
        _game->setVisible(visible);
}

void Main::touchableGame(bool on) {
    if (_game)
        _game->setTouchable(on);
}

void Main::showSplash() {
    _splash = runtime().classic().add<engine::Image>(Assets::create("logo"));
    const auto coverScreen = [this] { _splash->setSize(runtime().classic().size()); };
    coverScreen();
    // The splash follows size changes only as long as _whileSplash holds this handler.
    _whileSplash.on(runtime().screenResized, coverScreen);
    _whileSplash.after(0.4s, [this] { _splashShownLongEnough = true; });
}

void Main::identify(std::string advertisingId) {
    _awaitingAdId.clear();
    AppCodes::getInstance().AD_ID = std::move(advertisingId);
    // Set before createGame() runs, so the screens can rely on both ids from their construction.
    AppCodes::getInstance().DEVICE_ID = persistentUserId();
    // The rigs are read a few ticks ahead of the screens made of them, so that no one tick does both.
    AniMgr::getInstance().initData(AniMgr::INTRO);
    AniMgr::getInstance().initData(AniMgr::COOK);
    _scope.after(0.1s, [this] { createGame(); });
}

void Main::createGame() {
    followLifecycle();
    _game = runtime().stage().add<Game>();
    checkLoaded();
}

// Looks again every 0.1 s until the splash has had its 0.4 s, then fades it to white. _game must
// already be set, since the title is started from here.
void Main::checkLoaded() {
    if (!_splashShownLongEnough)
        return _scope.after(0.1s, [this] { checkLoaded(); });

    engine::tweenValue(_whileSplash, 0.3s, {}, [this](double strength) {
        _splash->setFilter(engine::ColourMatrix::tint(engine::WHITE, static_cast<float>(strength)));
    });
    _scope.after(0.3s, [this] {
        // Must come before the splash is let go: the tween and the resize handler held here use
        // _splash, which is null after the next line.
        _whileSplash.clear();
        std::exchange(_splash, nullptr)->removeFromParent();
        _game->init();
    });
    // Runs as the fade begins, 0.3 s before the title is initialised.
    ConnectMgr::getInstance().chkVersion();
}

void Main::followLifecycle() {
    runtime().device().setKeepAwake(true);
    _scope.on(runtime().backPressed, [] { AdMgr::getInstance().showExit(); });
    _scope.on(runtime().deactivated, [] {
        runtime().device().setKeepAwake(false);
        SoundMgr::getInstance().pauseSound();
        OfferwallMgr::getInstance().analyticsEnd();
    });
    _scope.on(runtime().activated, [] {
        OfferwallMgr::getInstance().analyticsStart();
        runtime().device().setKeepAwake(true);
        SoundMgr::getInstance().continueSound();
    });
}

} // namespace game
