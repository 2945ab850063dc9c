/*
 * Frees a candy from its cup with a downward cut and a drag to the left. Two things stand for the
 * cup: the back and front clips around the candy, and the single _removeMat that the drag moves.
 * showCup() switches the first pair, so that they vanish while the shell is in the hand.
 */
#include "game/cook/step/RemoveCup.h"

#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/Props.h"
#include "game/cook/cut/KnifeAni.h"

namespace game {

RemoveCup::RemoveCup(CookServices& cook) : CookStep(cook) {
    const auto& atlas = Assets::getAtlasCook();
    addProp(*this, atlas, "woodBoard", {240, 540});
    _cupB = addProp(*this, atlas, "cupCB", {240, 490});
    _candy = addProp(*this, atlas, "candyB", {242, 515});
    _cupF = addProp(*this, atlas, "cupCF", {240, 544});
    _stick = addProp(*this, atlas, "stickB");
    _line = addProp(*this, atlas, "candyBLine", {242, 565});
    _knife = add<KnifeAni>();
    _removeMat = addProp(*this, atlas, "removeCup");
}

void RemoveCup::init(int kind) {
    // Undoes what a run leaves behind: the hidden cup, the cut front, the shifted stick and the
    // shell that was put aside.
    showCup(true);
    _cupF->setCurrentFrame(0);
    _candy->setCurrentFrame(kind);
    _stick->setPosition(242, 670);
    _line->setVisible(false);
    _knife->putAway();
    _removeMat->setVisible(false);

    // The pull starts on the candy but moves the shell. Grabbing hides the cup so that it is not
    // seen twice, and a miss brings it back for another try.
    const Drag pullOff{.prop = _removeMat,
                       .arrived = leftOf(150),
                       .hint = {{130, 430}, 210},
                       .from = _candy,
                       .onGrab = [this] { showCup(false); },
                       .onMiss = [this] { showCup(true); }};
    play(
        {
            swipe("cut", {.towards = Towards::Down, .arrowAt = {280, 565}}, [this] { cutCup(); }).preparedBy([this] {
                _line->setVisible(true);
            }),
            drag("remove", pullOff,
                 [this] {
                     putAside(_scope, *_removeMat, {70, 400});
                 }),
        },
        {.startAfter = 0.3s});
}

void RemoveCup::cutCup() {
    _knife->cutAt({240, 565});
    _line->setVisible(false);
    // Ten lower than init() puts it, in the same moment as the front changes to its cut frame.
    _stick->setY(680);
    _cupF->setCurrentFrame(1);
}

void RemoveCup::showCup(bool shown) {
    _cupB->setVisible(shown);
    _cupF->setVisible(shown);
}

} // namespace game
