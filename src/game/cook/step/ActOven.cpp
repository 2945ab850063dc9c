#include "game/cook/step/ActOven.h"

#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/cook/ani/FogAni.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/tool/TimerPanel.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr Text LINE{
    .ko = "오븐에\n맛있게\n구워보자.", .en = "Let's cook this\n with the oven.", .ja = "オーブンで焼いてみよう."};

/// The oven's pictures are stored at seven tenths of their size.
constexpr float ENLARGED = 10.0F / 7;

// The frames of the door.
constexpr int OPEN = 0;
constexpr int SHUT = 7;
constexpr int BAKING = 8;

/// Shut, counted down, and open again.
constexpr int BAR_UNITS = 3;

/// The door answers the lightest swipe.
Act swipeDoor(std::string_view name, Towards towards, DisplayObject* door, Done done) {
    return swipe(name, {.towards = towards, .over = 2, .arrowAt = {240, 470}, .on = door}, std::move(done));
}

} // namespace

ActOven::ActOven(CookServices& cook) : CookStep(cook) {
    const TextureAtlas& atlas = Assets::getAtlasFurther1();
    addProp(*this, atlas, "oven", {240, 570})->setScale(ENLARGED);
    addProp(*this, atlas, "ovenBoard", {240, 500})->setScale(ENLARGED);
    const std::vector<Texture> looks = atlas.textures("ovenMat");
    _kinds = static_cast<int>(looks.size()) / 2;
    for (float x = 140; ChangeObj * &piece : _pieces) {
        piece = untouchable(addAt<ChangeObj>(*this, {x, 490}, looks));
        piece->setScale(ENLARGED);
        x += 100;
    }
    _door = addProp(*this, atlas, "ovenDoor", {240, 500});
    _door->setScale(ENLARGED);
    _timer = addAt<TimerPanel>(*this, {350, 350}, cook, atlas);
    _fog = untouchable(addAt<FogAni>(*this, {230, 305}));
}

void ActOven::init(int arg) {
    // A kind that has no pieces of its own bakes the first kind's.
    const int kind = arg >= 0 && arg < _kinds ? arg : 0;
    _cook.showBubble(LINE);
    _cook.progressObj().initBar(BAR_UNITS);
    _timer->setVisible(false);
    _door->setCurrentFrame(OPEN);
    for (ChangeObj* piece : _pieces)
        piece->init(2 * kind, 2 * kind + 1);

    play({
        swipeDoor("close", Towards::Up, _door, [this] { swingDoor(SHUT); }),
        _timer->run("timer", [this] { bake(); }),
        swipeDoor("open", Towards::Down, _door, [this] { openDoor(); }).preparedBy([this] {
            _timer->setVisible(false);
            _door->setCurrentFrame(SHUT);
        }),
    });
}

void ActOven::destroy() {
    CookStep::destroy();
    _timer->destroy();
    _fog->destroy();
    _door->setTouchable(false);
    for (ChangeObj* piece : _pieces)
        piece->destroy();
}

void ActOven::swingDoor(int to) {
    _cook.progressObj().incBar();
    playSound(SOUND_DOOR_OPEN);
    runFrames(_scope, *_door, to);
}

void ActOven::bake() {
    _door->setCurrentFrame(BAKING);
    for (ChangeObj* piece : _pieces)
        piece->autoOverlap(3s);
}

void ActOven::openDoor() {
    swingDoor(OPEN);
    _cook.progressObj().clearEff();
    _fog->init();
}

} // namespace game
