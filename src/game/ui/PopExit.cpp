/*
 * Asks whether to quit, over a dimmed screen with up to four icons of other games. init() opens
 * the dialog or, if it is already open, closes it. setOpen() switches the advertisement, the
 * game's touches and the visibility together, so each way in or out should go through it. layOut()
 * sets textures and places anew at each opening, and again when the screen changes or icons arrive
 * while the dialog is visible.
 */
#include "game/ui/PopExit.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "game/base/Assets.h"
#include "game/base/Text.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/ExitIcon.h"
#include "game/util/Layout.h"
#include "game/util/ZarnUtil.h"

namespace game {

using namespace engine;

namespace {

constexpr std::size_t MOST_ICONS = 8;
constexpr std::size_t SHOWN_ICONS = 4;
// An icon is 90 wide, which leaves a gap of 16. Four of them from -204 reach 114 + 90 = 204, so
// the upright row is centred.
constexpr float ICON_STEP = 106;

/// Places are measured from the middle of the screen. OK mirrors NO.
struct Arrangement {
    const char* background;
    Point question;
    Point cancel;
    Point firstIcon;
};

constexpr Arrangement UPRIGHT{"exitBg5", {0, 188}, {150, 280}, {-204, -313}};
constexpr Arrangement WIDE{"exitBg6", {0, -188}, {320, 0}, {-203, 143}};

Texture buttonFace(std::string_view name) {
    return Assets::getPopup2().texture(localised(name));
}

} // namespace

PopExit::PopExit() {
    auto* dim = add<Quad>(Size{3000, 2000}, BLACK);
    dim->centreAt({});
    dim->setAlpha(0.7F);
    _background = add<Image>(Texture{});
    _question = add<Image>(Texture{});
    _ok = add<Button>(Texture{});
    _cancel = add<Button>(Texture{});
    setVisible(false);

    _scope.on(_ok->triggered, [] {
        exitFunc();
        playSound(SOUND_BTN_CLICK);
    });
    _scope.on(_cancel->triggered, [this] {
        SoundMgr::getInstance().playCSound(SoundMgr::C_CLICK);
        setOpen(false);
    });
    // A change while the dialog is hidden can be ignored, since init() lays it out before showing
    // it.
    _scope.on(runtime().screenResized, [this] {
        if (visible())
            layOut();
    });
    AdMgr::getInstance().setExitView(*this);
}

void PopExit::init() {
    if (visible()) {
        setOpen(false);
        return;
    }
    // Shuffling at each opening varies which four of the loaded icons are seen. A resize does not
    // shuffle, so the choice holds while the dialog is open.
    ZarnUtil::shuffle(_icons);
    layOut();
    setOpen(true);
    SoundMgr::getInstance().playCSound(SoundMgr::C_WARN);
}

void PopExit::loadIcon(const std::vector<ExitIconData>& rows) {
    // The limit counts icons from earlier calls too; rows beyond the eighth are dropped.
    for (const ExitIconData& row : rows)
        if (_icons.size() < MOST_ICONS)
            _icons.push_back(add<ExitIcon>(row, _clickLog));
    if (visible())
        layOut();
}

void PopExit::exitFunc() {
    runtime().device().quit();
}

void PopExit::setOpen(bool open) {
    AdMgr::showMediumAd(open);
    // The game behind must not react to touches meant for the dialog, and gets them back on
    // closing. Without a _main this step is skipped.
    if (_main)
        _main->touchableGame(!open);
    setVisible(open);
}

void PopExit::layOut() {
    const Size screen = runtime().classic().size();
    // A square screen counts as wide.
    const Arrangement& arrangement = screen.width < screen.height ? UPRIGHT : WIDE;
    setPosition(std::floor(screen.width / 2), std::floor(screen.height / 2));
    setScale(classicScale(screen));

    _background->setTexture(Assets::getTexture(arrangement.background));
    _background->centreAt({});
    _question->setTexture(Assets::getPopup2().texture(localised("exitAsk")));
    _question->centreAt(arrangement.question);
    _ok->setUpState(buttonFace("exitOk"));
    // Mirrored across the middle: with NO at 150, 280 the OK button stands at -150, 280.
    _ok->centreAt({-arrangement.cancel.x, arrangement.cancel.y});
    _cancel->setUpState(buttonFace("exitCancel"));
    _cancel->centreAt(arrangement.cancel);

    for (std::size_t i = 0; i < _icons.size(); ++i) {
        // All icons are placed, but those from the fifth on are hidden until a later shuffle
        // brings them forward.
        _icons[i]->setVisible(i < SHOWN_ICONS);
        _icons[i]->setPosition(arrangement.firstIcon + Point{ICON_STEP * static_cast<float>(i), 0});
    }
}

} // namespace game
