/*
 * Shows hearts, gold and settings, and serves `DataMgr` as its gold view. The constructor only
 * registers the bar and hides it, `drawGame` builds the parts, and `init` fills them with current
 * values and makes the bar visible. `init` uses the parts unchecked, so `drawGame` must run first.
 */
#include "game/ui/TopInter.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/base/Shell.h"
#include "game/base/Text.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/HeartBtn.h"
#include "game/objects/NumObj.h"
#include "game/util/Layout.h"

namespace game {

using engine::Button;

namespace {

// Shared by the set-up button and the drop-down, whose parts sit at x 0, so the panel hangs
// centred below the button.
constexpr float SETUP_X = 442;

} // namespace

TopInter::TopInter() {
    DataMgr::getInstance().setTopInter(*this);
    setVisible(false);
}

void TopInter::drawGame() {
    // `_heartBtn` marks the bar as built, so a second call adds no duplicate parts or handlers.
    if (_heartBtn)
        return;
    _heartBtn = add<HeartBtn>();
    HeartMgr::getInstance().init(*_heartBtn);

    _goldGroup = untouchable(addAt<Sprite>(*this, {240, 38}));
    addCentred(*_goldGroup, {}, Assets::getAtlas().texture("goldBg0000"));
    _gold = addAt<NumObj>(*_goldGroup, {-36, -12}, 9);

    buildDropDown();
    _setupBtn = addCentred<Button>(*this, {SETUP_X, 38}, Assets::getAtlas().texture("setupBtn0000"));
    _scope.on(_setupBtn->triggered, [this] {
        controlSetup(!_dropDown->visible());
        playSound(SOUND_BTN_CLICK);
    });
}

void TopInter::buildDropDown() {
    const auto& atlas = Assets::getAtlas();
    _dropDown = addAt<Sprite>(*this, {SETUP_X, 0});
    addCentred(*_dropDown, {0, 160}, atlas.texture("setupBg0000"));

    const auto addOpener = [&](const char* picture, float y, CustomPopupId popup) {
        _scope.on(addCentred<Button>(*_dropDown, {0, y}, atlas.texture(localised(picture)))->triggered, [popup] {
            shell().showCustomPopup(popup);
            playSound(SOUND_BTN_CLICK);
        });
    };
    addOpener("awardBtn", 112, CustomPopupId::Award);
    addOpener("helpBtn", 260, CustomPopupId::Help);

    _soundBtn = addCentred<Button>(*_dropDown, {0, 186}, atlas.texture("soundBtn0000"));
    _scope.on(_soundBtn->triggered, [this] {
        // Swaps 0 and 1, the two volumes for which `showSoundState` has a picture.
        SoundMgr::getInstance().setVolume(1 - SoundMgr::getInstance().volume());
        showSoundState();
    });
}

void TopInter::init() {
    _heartBtn->init();
    showGold(DataMgr::getInstance().getGold(), false);
    showSoundState();
    controlSetup(false);
    setVisible(true);
}

void TopInter::controlSetup(bool open) {
    if (!_dropDown)
        return;
    _dropDown->setVisible(open);
    _setupBtn->setUpState(Assets::getAtlas().texture(frameName("setupBtn", open ? 1 : 0)));
}

void TopInter::showSoundState() {
    // Each language has a picture for sound on and then one for off: for language 1, volume 1
    // gives frame 2 and volume 0 gives frame 3.
    const int frame = 2 * static_cast<int>(lang()) + 1 - SoundMgr::getInstance().volume();
    _soundBtn->setUpState(Assets::getAtlas().texture(frameName("soundBtn", frame)));
}

void TopInter::showGold(int total, bool animate) {
    if (!_gold)
        return;
    // Stops a count still running, which would overwrite the new total. It has its own scope,
    // since clearing `_scope` would remove the button handlers too.
    _counting.clear();
    if (!animate)
        return _gold->setNum(total);

    // Starts from the number on show: if a count from 100 to 200 is interrupted at 150 by a total
    // of 300, the next runs from 150 to 300.
    engine::tweenValue(_counting, 0.3s, {.from = static_cast<double>(_gold->num()), .to = static_cast<double>(total)},
                       [this](double gold) { _gold->setNum(static_cast<int>(gold)); });
    _goldGroup->setScale(1.05F);
    engine::tweenTo(_scope, *_goldGroup, 0.2s, {.scale = 1});
}

} // namespace game
