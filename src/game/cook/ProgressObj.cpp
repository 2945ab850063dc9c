/*
 * Counts units into a bar and finished foods into a score, two counts that are started and
 * advanced separately. Each change to the bar's count or total goes through `placeFill`, which
 * slides the filled image behind a mask.
 */
#include "game/cook/ProgressObj.h"

#include "engine/display/PixelMask.h"
#include "game/base/Assets.h"
#include "game/cook/CookServices.h"
#include "game/objects/cookCommon/CustomNumObj.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

ProgressObj::ProgressObj(CookServices& cook) : _cook(cook) {
    const TextureAtlas& atlas = Assets::getAtlasCook();
    add<Image>(atlas.texture("progressBg0000"));
    const Texture& bar = atlas.texture("progressBar0000");
    // The mask has the bar's own shape, so whatever part of the fill slides out to the left is cut
    // off.
    _fill = addAt<PixelMask>(*this, {10, 9}, bar)->add<Image>(bar);

    _scoreDisplay = add<Sprite>();
    addAt(*_scoreDisplay, {232, 15}, atlas.texture("slush0000"));
    const auto digits = atlas.textures("numObjWS");
    _score = addAt<CustomNumObj>(*_scoreDisplay, {190, 15}, 2, digits, true);
    _target = addAt<CustomNumObj>(*_scoreDisplay, {252, 15}, 2, digits, true);

    addAt(*this, {14, 11}, atlas.texture("progressGloss0000"));
    setTouchable(false);
    init();
}

void ProgressObj::init(int total, int target) {
    setVisible(true);
    initScore(target);
    // Must follow `initScore`, which turns the score display on whatever the target is.
    _scoreDisplay->setVisible(target > 1);
    initBar(total);
}

void ProgressObj::initBar(int total) {
    _cnt = 0;
    _total = total;
    placeFill();
}

bool ProgressObj::incBar() {
    ++_cnt;
    placeFill();
    // Equality makes this true once: units past the total give false.
    return _cnt == _total;
}

float ProgressObj::fraction() const {
    // Without a total the bar is empty, which also avoids dividing by zero.
    return _total > 0 ? static_cast<float>(std::min(_cnt, _total)) / static_cast<float>(_total) : 0;
}

void ProgressObj::initScore(int target) {
    _scoreDisplay->setVisible(true);
    _score->setNum(0);
    _target->setNum(target);
}

bool ProgressObj::incScore(bool effect) {
    _score->setNum(_score->num() + 1);
    if (effect)
        clearEff();
    return isComplete();
}

bool ProgressObj::isComplete() const {
    return _score->num() == _target->num();
}

void ProgressObj::clearEff() {
    _cook.showClear(ClearKind::Mat);
}

void ProgressObj::placeFill() {
    // At 50 units of 200 the fraction is 0.25, so three quarters of the width lie left of the
    // mask.
    _fill->setX(-_fill->width() * (1 - fraction()));
}

} // namespace game
