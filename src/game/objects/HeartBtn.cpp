/*
 * Throws awards of hearts and gold and shows the player's level. `makeHeart` and `makeGold` lead
 * to `throwAward`, which sets a label and shares the amount among pooled pieces; `onFrame` moves
 * both until they rest. A piece that arrives calls back into `upExp`, which credits it to
 * `DataMgr`, saves and, for hearts, refreshes the gauge. Nothing moves or can be pressed before
 * `init`.
 */
#include "game/objects/HeartBtn.h"

#include "engine/motion/Tween.h"
#include "engine/particles/ParticleSystem.h"
#include "game/base/Assets.h"
#include "game/base/Shell.h"
#include "game/manager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/NumObj.h"
#include "game/util/Layout.h"
#include "game/util/ZarnUtil.h"

#include <algorithm>

namespace game {

namespace {

constexpr engine::Point GAUGE{38, 38};
constexpr int MOST_PIECES = 20;
/// Larger awards of hearts are never raised.
constexpr int SMALL_AWARD = 30;

} // namespace

HeartBtn::HeartBtn() : _gauge(add<Sprite>()) {
    const auto& atlas = Assets::getAtlas();
    addCentred(*_gauge, {}, atlas.texture("heartBg0001"));
    _fill = _gauge->add<Sprite>();
    addCentred(*_fill, {}, atlas.texture("heartBg0000"));
    _level = untouchable(addCentred<engine::Clip>(*_gauge, {}, atlas.textures("heartNum")));
    _gauge->setPosition(GAUGE);

    _burst = Assets::particles("ParticleConfigHeartS", atlas.texture("heartEff0000"));
    _burst->setEmitter(GAUGE);
    addChild(_burst);
    _pieceLayer = add<Sprite>();
    _labelLayer = untouchable(add<Sprite>());
}

void HeartBtn::init() {
    setStarBtn();
    // A repeated call only refreshes the gauge; listening again would run each handler twice.
    if (!_listening.idle())
        return;
    onPress(_listening, *_gauge, [] {
        shell().showCustomPopup(CustomPopupId::Heart);
        playSound(SOUND_BTN_CLICK);
    });
    _listening.on(_pieceLayer->touched, [this](const engine::Touch& touch) { collectAt(touch.at); });
    watchFrames();
}

void HeartBtn::setStarBtn() {
    const DataMgr& data = DataMgr::getInstance();
    _level->setCurrentFrame(data.getLevel());
    engine::Rect filled = _fill->children().front()->bounds();
    // Moves the clip's top down so that the fill rises from the bottom. With a height of 60 and a
    // quarter of the level gained, the top moves by 45 and the lowest 15 stay visible.
    filled.y += filled.height * static_cast<float>(1 - data.getExpPer());
    _fill->setClipRect(filled);
}

void HeartBtn::makeHeart(engine::Point from, int amount, int pieces, double probability) {
    if (DataMgr::getInstance().getLevel() == DataMgr::MAX_LEVEL || probability < dice().next())
        return;
    // Adds half, rounded up, so 5 becomes 8. The limit applies to the amount before the raise, so
    // 30 can become 45.
    if (amount <= SMALL_AWARD && dice().chance(HeartMgr::RANDOM_MUL))
        amount += (amount + 1) / 2;
    throwAward(Type::Heart, from, amount, pieces);
}

void HeartBtn::makeGold(engine::Point from, int amount, int pieces) {
    throwAward(Type::Coin, from, amount, pieces);
}

void HeartBtn::throwAward(Type type, engine::Point from, int amount, int pieces) {
    showLabel(type, from, amount);
    // There are never more pieces than 20, and at least one even for an amount of 0. Without
    // `ONE_EACH`, small amounts also limit the count, so that no piece of a larger award is worth
    // nothing.
    const int count = std::clamp(pieces == HeartMgr::ONE_EACH ? amount : std::min(pieces, amount), 1, MOST_PIECES);
    // The last piece carries the remainder, so the values add up to the amount: 50 in 20 pieces is
    // 19 of 2 and one of 12.
    for (int order = 0; order < count; ++order)
        idlePiece().init(type, amount / count + (order == count - 1 ? amount % count : 0), from, order);
    HeartObj::playSoundOf(type);
    // Awards thrown before `init` wait as they are, and `init` starts their frames.
    if (!_listening.idle())
        watchFrames();
}

void HeartBtn::showLabel(Type type, engine::Point from, int amount) {
    // Labels are reused only within their type, since the digit pictures are chosen when a label
    // is made.
    auto spare = std::find_if(_labels.begin(), _labels.end(),
                              [type](const auto& label) { return label.first == type && !label.second->visible(); });
    if (spare == _labels.end())
        spare =
            _labels.emplace(spare, type, _labelLayer->add<NumObj>(6, type == Type::Heart ? NumObj::IRB : NumObj::IWB));
    NumObj& label = *spare->second;
    _labelLayer->bringToFront(label);
    label.setNum(amount);
    label.setPosition(from.x - (amount < 100 ? 96 : amount < 10000 ? 80 : 64), from.y - 10);
    label.setAlpha(1);
    label.setVisible(true);
    standClear(label);
}

void HeartBtn::standClear(NumObj& label) {
    // The gold and the hearts of one award, such as a washed dish, are thrown from one point.
    constexpr float LABEL_HEIGHT = 40;
    constexpr float LABEL_WIDTH = 120;
    // A lift may push the label onto another one, so the list is searched again until a pass moves
    // nothing. The label only ever goes up, so the loop ends.
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& [type, other] : _labels) {
            if (other == &label || !other->visible() || std::abs(other->x() - label.x()) >= LABEL_WIDTH ||
                std::abs(other->y() - label.y()) >= LABEL_HEIGHT)
                continue;
            label.setY(other->y() - LABEL_HEIGHT);
            moved = true;
        }
    }
}

HeartObj& HeartBtn::idlePiece() {
    const auto spare =
        std::find_if(_pieces.begin(), _pieces.end(), [](const HeartObj* piece) { return piece->idle(); });
    if (spare != _pieces.end())
        return **spare;
    // The pool grows only when no piece is idle, and pieces are never removed from it.
    return *_pieces.emplace_back(_pieceLayer->add<HeartObj>([this](Type type, int value) { upExp(type, value); }));
}

void HeartBtn::watchFrames() {
    // A second registration would move everything twice per frame.
    if (_frames.idle())
        _frames.eachFrame([this] { onFrame(); });
}

void HeartBtn::onFrame() {
    for (HeartObj* piece : _pieces)
        piece->update();
    // Pieces flying to the bar do not count. Their own tween and timer carry them, so the frames
    // may stop before they arrive.
    bool moving = std::ranges::any_of(_pieces, [](const HeartObj* piece) { return piece->falling(); });
    for (const auto& [type, label] : _labels) {
        if (!label->visible())
            continue;
        label->moveBy({0, -2});
        // A label fades out in about 50 frames, having risen about 100.
        label->setAlpha(label->alpha() - 0.02F);
        label->setVisible(label->alpha() > 0);
        moving = moving || label->visible();
    }
    // A screen at rest then has no frames to run.
    if (!moving)
        _frames.clear();
}

void HeartBtn::collectAt(engine::Point finger) {
    // One touch collects every resting piece under the finger; `act` ignores the others.
    for (HeartObj* piece : _pieces)
        if (piece->covers(finger))
            piece->act();
}

void HeartBtn::upExp(Type type, int value) {
    DataMgr& data = DataMgr::getInstance();
    if (type == Type::Coin) {
        data.incGold(value, true, true);
        return data.saveLocal();
    }

    _burst->start(0.1s);
    _gauge->setScale(1.2F);
    engine::tweenTo(_scope, *_gauge, 0.3s, {.scale = 1, .ease = engine::Ease::BackInOut});
    // Read before `incExp`, or the rise in level could not be seen.
    const int levelBefore = data.getLevel();
    data.incExp(value);
    data.saveLocal();
    if (data.getLevel() > levelBefore) {
        // The pop-up credits the bonus too: a level that was played for pays it twice.
        shell().showCustomPopup(CustomPopupId::Heart, LevelUp{});
        makeGold(HeartMgr::CENTRE, DataMgr::getLevelupBonusGold(data.getLevel()), HeartMgr::ONE_EACH);
        playSound(SOUND_MANY_COIN);
    }
    // Comes last, when level and experience have their new values.
    setStarBtn();
}

} // namespace game
