#include "game/cook/step/ActFreeze.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/cook/tool/TimerPanel.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr Text LINE{.ko = "꽁꽁~ 얼어라~", .en = "Freeze hard!", .ja = "かちかち〜凍れ〜"};

// The frames of the door.
constexpr int OPEN = 0;
constexpr int CLOSED = 7;
constexpr int RUNNING = 8;

/// The swipes of this step are light and silent.
Act push(std::string_view name, Towards towards, float arrowY, DisplayObject* on, Done done) {
    return swipe(name, {.towards = towards, .over = 2, .arrowAt = {240, arrowY}, .on = on}, std::move(done))
        .sounding({});
}

} // namespace

ActFreeze::ActFreeze(CookServices& cook) : CookStep(cook) {
    const auto& atlas = Assets::getAtlasCook2();
    addProp(*this, atlas, "cooler", {240, 570});
    _tray = untouchable(add<Sprite>());
    addProp(*_tray, atlas, "coolerTray");
    for (float x = -110; Clip * &mould : _moulds) {
        mould = addProp(*_tray, atlas, "coolerMat", {x, 0});
        x += 110;
    }
    _door = addProp(*this, atlas, "coolerDoor", {240, 500});
    _timer = addAt<TimerPanel>(*this, {350, 350}, cook, atlas);
}

void ActFreeze::init(int kind) {
    _cook.showBubble(LINE);
    _door->setCurrentFrame(OPEN);
    for (Clip* mould : _moulds)
        mould->setCurrentFrame(kind);
    _tray->setPosition(240, 430);

    std::vector<Act> acts{
        push("putIn", Towards::Down, 370, nullptr, [this] { moveTray(530); }),
        push("close", Towards::Up, 500, _door, [this] { swingDoor(OPEN, CLOSED); }),
        _timer->run("timer", [this] { _door->setCurrentFrame(RUNNING); }),
        push("open", Towards::Down, 500, _door, [this] { openDoor(); }).preparedBy([this] {
            _door->setCurrentFrame(CLOSED);
        }),
        push("putOut", Towards::Up, 400, nullptr, [this] { moveTray(360); }),
    };
    _cook.progressObj().initBar(static_cast<int>(acts.size()));
    play(std::move(acts));
}

void ActFreeze::destroy() {
    CookStep::destroy();
    _timer->destroy();
}

void ActFreeze::moveTray(float y) {
    _cook.progressObj().incBar();
    playSound(SOUND_MAT_PUTDOWN);
    tweenTo(_scope, *_tray, 0.2s, {.y = y});
}

void ActFreeze::swingDoor(int from, int to) {
    _cook.progressObj().incBar();
    playSound(SOUND_DOOR_OPEN);
    _door->setCurrentFrame(from);
    runFrames(_scope, *_door, to);
}

void ActFreeze::openDoor() {
    swingDoor(CLOSED, OPEN);
    _cook.progressObj().clearEff();
}

} // namespace game
