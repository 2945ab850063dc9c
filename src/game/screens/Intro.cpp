/*
 * Takes the player from the title to the hub. `initialize` starts the moving background and loads
 * the save, `activate` wires the buttons three seconds later, `play` sends the server request and
 * has the next screen built, and `chkAndGoGame` waits for the ad preload before it leaves. Timers,
 * frame steps and the request are tied to `_scope`, while the button handlers have `_listening` to
 * themselves, so Play can end them without stopping the rest.
 */
#include "game/screens/Intro.h"

#include "engine/Runtime.h"
#include "engine/display/Mesh.h"
#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"
#include "game/base/AppCodes.h"
#include "game/base/Assets.h"
#include "game/base/Shell.h"
#include "game/manager/AdMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FoodMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/ani/PlayAni.h"
#include "game/objects/ani/TitleAni.h"
#include "game/ui/HouseAdMgr.h"
#include "game/util/Layout.h"

#include <array>
#include <charconv>

namespace game {

using engine::Button;

namespace {

constexpr float PATTERN_WIDTH = 160;
constexpr float PATTERN_HEIGHT = 224;
// The step of each tile per frame: one unit to the left and one down.
constexpr float PATTERN_SX = -1;
constexpr float PATTERN_SY = 1;
constexpr float PATTERN_COLUMNS = 4;
constexpr float PATTERN_ROWS = 5;

/// Checks, half a second apart, for the ad network's first video.
constexpr int MOST_CHECKS = 7;

/// From deep blue at the top to a pale mint at the bottom, as a shape: a picture of it would cost more to draw.
std::vector<engine::Mesh::Patch> sky() {
    const std::array<engine::Mesh::Stop, 3> stops{{
        {0, engine::Colour::rgb(0x7CCBF2)},
        {0.6F, engine::Colour::rgb(0xB6EAF2)},
        {1, engine::Colour::rgb(0xD3F5E8)},
    }};
    return engine::Mesh::upright(engine::STAGE_SIZE, stops);
}

std::string versionText() {
    // `to_chars` writes no terminator. The array starts as zeros, and those left after the digits
    // end the string.
    std::array<char, 32> digits{};
    std::to_chars(digits.data(), digits.data() + digits.size(), AppCodes::getInstance().GAME_VERSION);
    return std::string("Ver. ") + AppCodes::GAME_PUB + digits.data();
}

} // namespace

// Parts are added from back to front: the sky, the pattern over it, then the title and the
// buttons.
Intro::Intro(std::function<void()> makeScreen) : _makeScreen(std::move(makeScreen)) {
    const auto& atlas = Assets::getIntro();
    add<engine::Mesh>(sky());
    buildPattern();
    _titleAni = add<TitleAni>();

    // A shared parent lets `initialize` hide the buttons and `activate` fade them in as a group.
    _buttons = add<Sprite>();
    _playAni = addAt<PlayAni>(*_buttons, {240, 604});
    _moreGamesBtn = addAt<Button>(*_buttons, {5, 598}, atlas.texture(localised("moregameBtn")));
    _shopBtn = addAt<Button>(*_buttons, {392, 598}, atlas.texture(localised("shopBtn")));
    _soundBtn = addAt<Button>(*_buttons, {417, 3}, atlas.texture("soundBtn0000"));

    addAt(*this, {3, 689}, atlas.texture(localised("credit")));
    addAt(*this, {363, 689}, atlas.texture("versionBg0000"));
    untouchable(addAt<engine::TextField>(*this, {363, 689}, engine::Size{120, 20}, versionText(), engine::TextStyle{}));
}

void Intro::buildPattern() {
    _pattern = add<Sprite>();
    // The grid is lined up with the bottom of the stage, so its spare height lies above, where the
    // downward drift draws from.
    const float top = engine::STAGE_SIZE.height - PATTERN_ROWS * PATTERN_HEIGHT;
    for (float row = 0; row < PATTERN_ROWS; ++row)
        for (float column = 0; column < PATTERN_COLUMNS; ++column)
            addAt(*_pattern, {column * PATTERN_WIDTH, top + row * PATTERN_HEIGHT},
                  Assets::getIntro().texture("bgPattern0000"));
}

void Intro::drift() {
    // A tile that has left the stage jumps by the whole span of the grid, 640 across or 1120 up,
    // which closes the gap at the other end. At x -161 it moves to 479, right behind the last tile
    // of its row, now at 319.
    for (const auto& tile : _pattern->children()) {
        tile->moveBy({PATTERN_SX, PATTERN_SY});
        if (tile->x() < -PATTERN_WIDTH)
            tile->moveBy({PATTERN_COLUMNS * PATTERN_WIDTH, 0});
        if (tile->y() > engine::STAGE_SIZE.height)
            tile->moveBy({0, -PATTERN_ROWS * PATTERN_HEIGHT});
    }
}

void Intro::initialize() {
    setVisible(true);
    // Until `activate` runs, the buttons are transparent and have no handlers.
    _buttons->setAlpha(0);
    _scope.after(1s, [this] { _titleAni->init(); });
    _scope.after(3s, [this] { activate(); });
    _scope.eachFrame([this] { drift(); });
    showSoundState();
    SoundMgr::getInstance().playMusic(SoundMgr::BGM0);

    DataMgr::getInstance().init();
    FoodMgr::getInstance().initNew();
    AdMgr::visibleAd(true);
}

void Intro::activate() {
    engine::tweenTo(_scope, *_buttons, 0.3s, {.alpha = 1});
    _playAni->ani(PlayAni::IDLE);

    onPress(_listening, *_playAni, [this] { play(); });
    _listening.on(_moreGamesBtn->triggered, [] {
        ConnectMgr::linkMoreGames();
        playSound(SOUND_MAIN_BTN_CLICK);
    });
    _listening.on(_shopBtn->triggered, [] {
        shell().showCustomPopup(CustomPopupId::Shop);
        playSound(SOUND_MAIN_BTN_CLICK);
    });
    _listening.on(_soundBtn->triggered, [this] {
        // The volume is used as a switch between 0 and 1, so the subtraction turns it over.
        SoundMgr::getInstance().setVolume(1 - SoundMgr::getInstance().volume());
        showSoundState();
        playSound(SOUND_BTN_CLICK);
    });
}

void Intro::showSoundState() {
    // The frame is the reverse of the volume: 0 with sound on, 1 with sound off.
    _soundBtn->setUpState(Assets::getIntro().texture(frameName("soundBtn", 1 - SoundMgr::getInstance().volume())));
}

void Intro::play() {
    // Ends all the buttons together, so a second press cannot send the request or build the hub
    // again.
    _listening.clear();
    _playAni->ani(PlayAni::PRESSED);
    ConnectMgr::getInstance().getGameInfo(_scope, [this] { chkAndGoGame(); });
    playSound(SOUND_BTN_CLICK);
    _scope.after(0.3s, [this] {
        // The armatures must be loaded before `_makeScreen`, since the hub's controls are built
        // from them.
        AniMgr::getInstance().initData(AniMgr::CHAR);
        AniMgr::getInstance().initData(AniMgr::ETC);
        _makeScreen();
    });
}

void Intro::chkAndGoGame() {
    // The first check comes with the server's answer and the seventh goes on whatever it finds, so
    // the wait is at most six half seconds, 3 s in all.
    if (++_checks < MOST_CHECKS && !AdMgr::havePreload())
        return _scope.after(0.5s, [this] { chkAndGoGame(); });

    HouseAdMgr::getInstance().hide();
    _playAni->ani(PlayAni::LEAVING);
    _scope.after(0.5s, [] {
        hideLoading();
        SoundMgr::getInstance().stopAll();
        shell().changeScreen(ChangeScreenId::IntroToGame);
    });
}

// Final, unlike on the other screens: the children come from the constructor and are not built
// again, so `initialize` must not follow. They are removed before the atlas they draw from.
void Intro::disposeTemporarily() {
    setVisible(false);
    _scope.clear();
    removeChildren();
    AniMgr::getInstance().destroyIntro();
    Assets::removeTextureAtlas(Assets::ScreenAtlas::Intro);
}

} // namespace game
