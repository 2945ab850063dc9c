/*
 * Keeps the hints as children in the order of GuideKind, so that a kind's number is also its index
 * among them. Showing or hiding finds the child by that index. The three hands are animations too,
 * which start and stop with their visibility.
 */
#include "game/cook/GuideLayer.h"

#include "game/base/Assets.h"
#include "game/cook/Props.h"
#include "game/cook/ani/GuideAni.h"

namespace game {

using namespace engine;

GuideLayer::GuideLayer() {
    // In the order of GuideKind.
    for (const char* arrow : {"dirArrow", "shakeArrow", "rotArrow"})
        addProp(*this, Assets::getAtlasCook(), arrow);
    add<GuideAni>(GuideAni::DRAG);
    add<GuideAni>(GuideAni::TOUCH);
    add<GuideAni>(GuideAni::PRESS);
    setTouchable(false);
    hideAll();
}

void GuideLayer::show(GuideKind kind, GuidePlace place) {
    DisplayObject& shown = guide(kind);
    showAt(shown, place.at);
    shown.setRotation(radians(place.degrees));
    // The cast gives null for the three arrows, which only need placing and turning.
    if (auto* glove = dynamic_cast<GuideAni*>(&shown))
        glove->init();
}

void GuideLayer::hide(GuideKind kind) {
    guide(kind).setVisible(false);
    if (auto* glove = dynamic_cast<GuideAni*>(&guide(kind)))
        glove->destroy();
}

void GuideLayer::hideAll() {
    using enum GuideKind;
    for (const GuideKind kind : {Dir, Shake, Rot, Drag, Touch, Press})
        hide(kind);
}

DisplayObject& GuideLayer::guide(GuideKind kind) const {
    // A new kind needs its child added at the same position in the constructor.
    return *children()[static_cast<std::size_t>(kind)];
}

} // namespace game
