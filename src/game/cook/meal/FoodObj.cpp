/*
 * Shows the served dish and turns touches into decorating, biting or feeding. Decorations live in
 * one layer inside the box; dragging moves them singly, feeding moves the whole layer, and biting
 * swaps the layer for a rendered picture from which a stamp erases pieces. Touch handlers are kept
 * in one scope and running animations in another, so the touches can be ended while a movement
 * plays out.
 */
#include "game/cook/meal/FoodObj.h"

#include "engine/Runtime.h"
#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/Props.h"
#include "game/cook/meal/GiftBox.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"
#include "game/util/ZarnUtil.h"

namespace game {

using namespace engine;

namespace {

constexpr Rect MOUTH{140, 125, 200, 150};
/// How far from the middle of the box a decoration can be dragged, on each axis.
constexpr float REACH = 200;

} // namespace

// The box is made first because the dustbin, the picture and the decorations are all put inside
// it, in that order from back to front.
FoodObj::FoodObj(CookServices& cook)
    : _cook(cook), _renderT(STAGE_SIZE), _biteStamp(Assets::getAtlasDeco().texture("eat0000")), _box(add<GiftBox>()),
      _dustbin(untouchable(addAt(_box->inside(), {-5, 625}, Assets::getAtlasDeco().texture("dustbin0000")))),
      _renderImg(untouchable(_box->inside().add<Image>(_renderT.texture()))), _decoSp(_box->inside().add<Sprite>()) {
    _biteStamp.centrePivot();
    _biteStamp.setBlendMode(BlendMode::Erase);
    setVisible(false);
}

void FoodObj::init() {
    showAt(*this, {});
    setDustbin(false);
    setBox(_cook.choices().dish);
    resetDecoLayer();
}

// The animations are dropped before the decorations, which they may still be moving.
void FoodObj::destroy() {
    setVisible(false);
    destroyEvent();
    _scope.clear();
    _decoSp->removeChildren();
    _renderT.clear();
}

void FoodObj::setBox(int box) {
    _box->setKind(box);
}

void FoodObj::addDeco(int tab, int index) {
    const std::string picture = frameName("deco" + std::to_string(tab) + '_' + std::to_string(index), 0);
    // A random shift keeps items added one after another from hiding each other exactly.
    const Point offset{dice().between(-20, 20), dice().between(-15, 15)};
    Image* deco = addCentred(*_decoSp, offset, Assets::getAtlasDeco().texture(picture));
    _touches.on(deco->touched, [this, deco](const Touch& touch) { dragDeco(*deco, touch); });
}

// Handlers are added to those already there: the dragging set up by addDeco goes on until
// destroyEvent is called, so that call belongs before this one.
void FoodObj::initEvent(std::function<void()> onEaten) {
    _onEaten = std::move(onEaten);
    if (_cook.choices().eat != EatType::Bite) {
        _touches.on(_decoSp->touched, wholeTouches([this](const Touch& touch) { feed(touch); }));
        return;
    }
    rendering();
    _renderImg->setTouchable(true);
    _touches.on(_renderImg->touched, [this](const Touch& touch) {
        if (touch.began())
            bite(touch.at);
    });
}

void FoodObj::destroyEvent() {
    _touches.clear();
    _renderImg->setTouchable(false);
}

void FoodObj::rendering() {
    // Drawn over the old picture, soft edges and shadows would darken with every refill.
    _renderT.clear();
    _renderT.draw(*_decoSp);
    // The real decorations lie in front of the picture and would still be seen where it is bitten
    // away.
    _decoSp->setVisible(false);
}

// The alpha doubles as the drag's state: 0.7 means that the decoration is over the dustbin, and
// letting go then removes it. Positions count from the middle of the box, hence the limits of 200
// either way.
void FoodObj::dragDeco(DisplayObject& deco, const Touch& touch) {
    if (touch.began()) {
        _decoSp->bringToFront(deco);
    } else if (touch.moved()) {
        const Point to = deco.position() + touch.movement();
        deco.setPosition(std::clamp(to.x, -REACH, REACH), std::clamp(to.y, -REACH, REACH));
        deco.setAlpha(_dustbin->covers(_decoSp->toStage(deco.position())) ? 0.7F : 1);
    } else if (deco.alpha() < 1) {
        deco.removeFromParent();
        playSound(SOUND_UNSET);
    } else {
        standInSight(deco);
    }
}

void FoodObj::standInSight(DisplayObject& deco) {
    // Let go low, a decoration would slip behind the box's front; it comes up to stand on the rim instead.
    const Rect front = _box->frontInk();
    const Rect shown = deco.stageBounds();
    // With the rim at y 500 and a picture 80 high, the centre may be no lower than 480, which
    // leaves the bottom quarter behind the front. One let go at 520 rises by 40.
    const float lowest = front.y - shown.height / 4;
    const float centre = shown.centre().y;
    if (centre <= lowest || shown.centre().x < front.x || shown.centre().x > front.right())
        return;
    // The distance is in stage points, but the decoration moves in its layer's units.
    const float lift = (centre - lowest) / _decoSp->scaleY();
    tweenTo(_scope, deco, 0.15s, {.y = deco.y() - lift, .ease = Ease::BackOut});
}

void FoodObj::bite(Point at) {
    _biteStamp.setPosition(_renderImg->fromStage(at));
    _renderT.draw(_biteStamp);
    _onEaten();
}

// The layer jumps to the finger, follows it, and is eaten if its middle is let go within the
// mouth, x 140 to 340 and y 125 to 275; elsewhere it returns to the box. At y 200 the scale is 1 -
// 280 * 0.0014, about 0.61; from y 480 down it is 1.
void FoodObj::feed(const Touch& touch) {
    if (touch.began()) {
        showAt(*_decoSp, touch.at);
        playSound(SOUND_TOUCH);
    } else if (touch.moved()) {
        // The food gets smaller as it goes away over the table.
        _decoSp->setScale(std::clamp(1 - (480 - _decoSp->y()) * 0.0014F, 0.5F, 1.0F));
        _decoSp->moveBy(touch.movement());
    } else if (MOUTH.contains(_decoSp->position())) {
        swallow();
    } else {
        resetDecoLayer();
    }
}

// The feed is reported at once, while the food is still shrinking. The layer stays untouchable
// until it is reset 1.5 seconds later, so one portion cannot be fed twice.
void FoodObj::swallow() {
    _onEaten();
    _decoSp->setTouchable(false);
    tweenTo(_scope, *_decoSp, 0.2s, {.x = 240, .y = 210, .scale = 0});
    _scope.after(1.5s, [this] {
        resetDecoLayer();
        dropIn(_scope, *_decoSp, GiftBox::CENTRE, 0.2s);
    });
}

void FoodObj::resetDecoLayer() {
    showAt(*_decoSp, GiftBox::CENTRE);
    _decoSp->setScale(1);
    _decoSp->setTouchable(true);
}

} // namespace game
