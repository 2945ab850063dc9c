/*
 * Places props and moves them with tweens that belong to the caller's scope. The entrances begin
 * with `showAt`, which clears what an earlier exit left behind, so that one prop can come and go
 * many times.
 */
#include "game/cook/Props.h"

#include "engine/display/Button.h"
#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/util/Layout.h"

#include <cmath>

namespace game {

using namespace engine;

Clip* addProp(Sprite& parent, const TextureAtlas& atlas, std::string_view sequence, Point at) {
    auto* prop = parent.add<Clip>(atlas.textures(sequence));
    prop->centreAt(at);
    prop->setTouchable(false);
    return prop;
}

void showAt(DisplayObject& prop, Point at) {
    // A fade or slide still running would go on changing the values set below.
    killTweensOf(prop);
    prop.setPosition(at);
    prop.setAlpha(1);
    prop.setVisible(true);
}

void slideIn(Scope& scope, DisplayObject& prop, Point to, Ease ease) {
    showAt(prop, to);
    // The prop already stands at its goal, and the tween starts it off from there: a goal at x 200
    // is reached from 500.
    tweenFrom(scope, prop, ENTRANCE_TIME, {.x = to.x + 300, .ease = ease});
}

void dropIn(Scope& scope, DisplayObject& prop, Point to, Seconds time, float height) {
    showAt(prop, to);
    tweenFrom(scope, prop, time, {.y = to.y - height, .ease = Ease::BackOut});
}

void liftAway(Scope& scope, DisplayObject& prop) {
    tweenTo(scope, prop, ENTRANCE_TIME, {.y = prop.y() - 100, .alpha = 0});
}

Button* addFireBtn(Sprite& parent, Point at) {
    auto* button = addCentred<Button>(parent, at, Assets::getAtlasCook2().texture("fireBtn0000"));
    button->setVisible(false);
    return button;
}

void growIn(Scope& scope, DisplayObject& prop, float fromScale) {
    // Keeps the place but stops old tweens and undoes a fade or a hidden state.
    showAt(prop, prop.position());
    prop.setTouchable(true);
    prop.setScale(fromScale);
    tweenTo(scope, prop, ENTRANCE_TIME, {.scale = 1, .ease = Ease::BackOut});
}

void fadeOut(Scope& scope, DisplayObject& prop, Seconds time, Seconds delay) {
    // Takes effect at once, even when the fade itself waits for its delay.
    prop.setTouchable(false);
    tweenTo(scope, prop, time, {.alpha = 0, .delay = delay});
}

void putAside(Scope& scope, DisplayObject& prop, Point to, Seconds fadeAfter) {
    tweenTo(scope, prop, 0.2s, {.x = to.x, .y = to.y});
    // The delay counts from this call, not from the arrival: with the default 0.3 s the fade
    // begins 0.1 s after the 0.2 s glide ends.
    fadeOut(scope, prop, 0.5s, fadeAfter);
}

void runFrames(Scope& scope, Clip& clip, int to, Seconds time) {
    // The starting frame is read now; values between two frames go to the nearest.
    tweenValue(scope, time, {.from = static_cast<double>(clip.currentFrame()), .to = static_cast<double>(to)},
               [&clip](double frame) { clip.setCurrentFrame(static_cast<int>(std::lround(frame))); });
}

} // namespace game
