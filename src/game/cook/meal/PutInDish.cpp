/*
 * Packs by exchange: three candies already lie hidden in the box, and three more form the bunch
 * that is dragged. When the bunch arrives, the hidden ones drop into view in its place.
 */
#include "game/cook/meal/PutInDish.h"

#include "game/cook/Gestures.h"
#include "game/cook/Props.h"
#include "game/cook/meal/CandyObj.h"
#include "game/cook/meal/GiftBox.h"
#include "game/cook/menu/SelectMenu.h"
#include "game/manager/SoundMgr.h"

namespace game {

using namespace engine;

PutInDish::PutInDish(CookServices& cook) : CookStep(cook), _box(add<GiftBox>()), _group(add<Sprite>()) {
    // Spread over the whole box, clear of its sides.
    for (const float x : {170.0F, 255.0F, 340.0F})
        addCandy(_box->inside(), {x, 455}, -30);
    addCandy(*_group, {-65, 0}, -25);
    addCandy(*_group, {0, -45}, 5);
    addCandy(*_group, {65, 0}, 25);
}

void PutInDish::init(int /*arg*/) {
    _cook.showBubble(SelectMenu::BOX_QUESTION);
    _box->setKind(_cook.choices().dish);
    // Hidden again at each start, since the last packing left the contents showing.
    _box->inside().setVisible(false);
    _group->setVisible(false);
    // The list holds both sets, so the bunch and the packed candies are prepared alike.
    for (CandyObj* candy : _candies)
        candy->init();

    const Drag intoBox{.prop = _group, .home = {390, 350}, .arrived = closeTo({240, 530}), .hint = {{320, 400}, 145}};
    play({bringIn("candy", intoBox, [this] { pack(); })}, {.startAfter = 0.3s});
}

void PutInDish::addCandy(Sprite& parent, Point at, float degrees) {
    CandyObj* candy = _candies.emplace_back(parent.add<CandyObj>(_cook));
    candy->setPosition(at);
    candy->setScale(0.7F);
    candy->setRotation(radians(degrees));
}

void PutInDish::pack() {
    playSound(SOUND_MAT_PUTDOWN);
    // The target is the origin because the contents are placed in stage points already.
    dropIn(_scope, _box->inside(), {});
}

} // namespace game
