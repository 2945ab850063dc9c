/*
 * Plays three gestures on a cup: a swipe to the left that hides the seal line, a drag that takes
 * the top away, and an upward swipe that drives in the stick. The constructor adds the props once,
 * and init() puts back what a run changes before it hands the acts to play(). The delayed half of
 * the piercing runs on _scope, apart from the swipe that began it.
 */
#include "game/cook/step/MakeFrame.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/Props.h"
#include "game/manager/SoundMgr.h"

namespace game {

using namespace engine;

namespace {

// Both the prepared place and the home of the drag. It is 20 above where init() shows the top, so
// the top comes loose before it is pulled.
constexpr Point TOP_LIFTED{240, 460};

} // namespace

MakeFrame::MakeFrame(CookServices& cook) : CookStep(cook) {
    const auto& atlas = Assets::getAtlasCook();
    addProp(*this, atlas, "woodBoard", {240, 540});
    addProp(*this, atlas, "cupB", {240, 570});
    _stick = addProp(*this, atlas, "cupStick");
    _cupF = addProp(*this, atlas, "cupF", {240, 594});
    _cupT = addProp(*this, atlas, "cupT");
    _line = addProp(*this, atlas, "cupLine", {242, 580});
}

void MakeFrame::init(int /*arg*/) {
    showAt(*_cupT, {240, 480});
    _line->setVisible(true);
    _cupF->setVisible(false);
    _stick->setVisible(false);

    const Drag off{.prop = _cupT, .home = TOP_LIFTED, .arrived = leftOf(150), .hint = {{170, 460}, 210}};
    play(
        {
            swipe("cut", {.towards = Towards::Left, .arrowAt = {270, 520}}, [this] { unseal(); }),
            drag("remove", off,
                 [this] {
                     putAside(_scope, *_cupT, {70, 400});
                 })
                .preparedBy([this] { _cupT->setPosition(TOP_LIFTED); }),
            swipe("stick", {.towards = Towards::Up, .arrowAt = {280, 640}}, [this] { pierce(); })
                .slidingIn(_stick, {242, 790})
                .thenWait(1.1s),
        },
        {.startAfter = 0.3s, .cheer = false});
}

void MakeFrame::unseal() {
    playSound(SOUND_PEEL_MAT);
    _line->setVisible(false);
}

void MakeFrame::pierce() {
    playSound(SOUND_HOOK_IN);
    _cupF->setCurrentFrame(0);
    _cupF->setVisible(true);
    tweenTo(_scope, *_stick, 0.3s, {.y = 715});
    // The stick rises until 0.3 s, rests, and withdraws from 0.5 s to 0.8 s, when the front
    // changes frame. The act's wait of 1.1 s is longer than all of this.
    _scope.after(0.5s, [this] {
        playSound(SOUND_HOOK_OUT);
        tweenTo(_scope, *_stick, 0.3s, {.y = 820});
    });
    _scope.after(0.8s, [this] { _cupF->setCurrentFrame(1); });
}

} // namespace game
