/*
 * Stacks back, contents and front in the order of the members, so whatever is put inside shows
 * behind the front.
 */
#include "game/cook/meal/GiftBox.h"

#include "game/base/Assets.h"
#include "game/cook/Props.h"

namespace game {

using namespace engine;

GiftBox::GiftBox()
    : _back(addProp(*this, Assets::getAtlasDeco(), "dish", CENTRE)), _inside(add<Sprite>()),
      _front(addProp(*this, Assets::getAtlasDeco(), "dishF", {294, 528})) {}

void GiftBox::setKind(int box) {
    _back->setCurrentFrame(box);
    _front->setCurrentFrame(box);
}

// Leaves out the texture's transparent margin, so that callers measure from the visible rim.
Rect GiftBox::frontInk() const {
    return _front->stageMatrix().apply(_front->texture().trimmed(_front->localBounds()));
}

} // namespace game
