/*
 * Fades between two copies of the same clip by setting their opacities, in steps, to a ratio or
 * with a tween. It is built hidden, so init has to run before a change can be seen, and init also
 * cancels any fade still running from the last use.
 */
#include "game/cook/material/ChangeObj.h"

#include "engine/motion/Tween.h"
#include "game/cook/material/CrossFade.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

ChangeObj::ChangeObj(const std::vector<Texture>& frames, const std::vector<Texture>& subLayers)
    : _mat0(addCentred<Clip>(*this, {}, frames)) {
    for (const Texture& picture : subLayers)
        _subMats.push_back(untouchable(addCentred(*this, {}, picture)));
    _mat1 = addCentred<Clip>(*this, {}, frames);
    setVisible(false);
}

void ChangeObj::init(int frameA, int frameB) {
    _scope.clear();
    setVisible(true);
    setAlpha(1);
    _mat0->setCurrentFrame(frameA);
    _mat0->setAlpha(1);
    _mat1->setCurrentFrame(frameB);
    _mat1->setAlpha(0);
    for (Image* layer : _subMats)
        layer->setAlpha(0);
}

void ChangeObj::destroy() {
    _scope.clear();
    setVisible(false);
}

void ChangeObj::overlap(float step) {
    addAlpha(*_mat1, step);
}

void ChangeObj::replace(float step) {
    addAlpha(*_mat1, step);
    // With steps of 0.25 the new look is full after four calls, while the old one has gone from 1
    // to 0.2.
    addAlpha(*_mat0, -GIVES_WAY * step);
    dropOldLookIfCovered();
}

void ChangeObj::replaceSet(float ratio) {
    _mat1->setAlpha(ratio);
    _mat0->setAlpha(1 - GIVES_WAY * ratio);
    dropOldLookIfCovered();
}

void ChangeObj::autoOverlap(Seconds time, float target) {
    tweenTo(_scope, *_mat1, time, {.alpha = target});
}

void ChangeObj::addSubMat(std::size_t index, float alpha) {
    _subMats.at(index)->setAlpha(alpha);
}

void ChangeObj::dropOldLookIfCovered() {
    // The exact comparison works because addAlpha turns a nearly full opacity into 1; replaceSet
    // gets here with a ratio of 1.
    if (_mat1->alpha() == 1)
        tweenTo(_scope, *_mat0, 0.3s, {.alpha = 0});
}

} // namespace game
