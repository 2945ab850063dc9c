/*
 * Builds the cutting of strawberries or a kiwi as a list of acts that share one board, knife,
 * guide line and progress display. Serving a fruit sets the bar to the gestures it needs;
 * countGesture() advances the bar and, when it is full, the score. Hulling is a tap, peeling
 * follows the finger with the peeler, and slice() makes the downward cut for both fruits. The
 * callbacks run later and reach the objects through this step.
 */
#include "game/cook/step/ActCut.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/cook/cut/KiwiSkinObj.h"
#include "game/cook/cut/KnifeAni.h"
#include "game/cook/cut/PhisicsCut.h"
#include "game/cook/cut/StrawberryObj.h"
#include "game/manager/SoundMgr.h"

namespace game {

using namespace engine;

namespace {

constexpr Text LINE{
    .ko = "재료를\n다듬자.", .en = "Let's prepare\n the ingredients for cooking.", .ja = "材料を整えてみよう."};

constexpr float LINE_Y = 515;
constexpr int STRAWBERRIES = 2;
constexpr int SLICES = 4;
/// The last few cells are forgiven.
constexpr int CELLS_TO_PEEL = KiwiSkinObj::CELLS - 4;

} // namespace

ActCut::ActCut(CookServices& cook) : CookStep(cook) {
    addProp(*this, Assets::getAtlasCook(), "cuttingBoard", {240, 535});
    _phisics = add<PhisicsCut>();
    _strawberry = add<StrawberryObj>();
    _kiwi = add<KiwiSkinObj>();
    _knife = add<KnifeAni>();
    _line = addProp(*this, Assets::getAtlasCook(), "line");
}

// Kind 0 gives the strawberries; any other kind gives the kiwi. The score target has to match the
// number of bars that countGesture() fills: two for the berries, one for the kiwi.
void ActCut::init(int kind) {
    _cook.showBubble(LINE);
    _line->setVisible(false);
    _knife->putAway();
    _cook.progressObj().initScore(kind == 0 ? STRAWBERRIES : 1);
    play(kind == 0 ? strawberryActs() : kiwiActs());
}

void ActCut::destroy() {
    CookStep::destroy();
    destroyObj();
    // The peeling sound can outlast the move that started it, so leaving the step stops it.
    _peelSound.stop();
}

std::vector<Act> ActCut::strawberryActs() {
    const auto serve = [this] {
        _strawberry->show();
        // Two gestures per berry, the hull and the cut, so the second one fills the bar and scores
        // the berry.
        showFood(*_strawberry, {190, 473}, 2);
    };
    const auto pullHull = [this] {
        playSound(SOUND_TOUCH_MAT);
        _knife->putAway();
        squash(*_strawberry);
        _strawberry->pullHull();
        countGesture();
    };
    const auto showArrow = [this] { _cook.showDirGuide({{280, LINE_Y}}); };

    std::vector<Act> acts;
    for (int berry = 0; berry < STRAWBERRIES; ++berry) {
        // The first berry is skipped because the list is still empty then and has no last act.
        // Before the second, the finished cut gets a pause of a second, and then the board is
        // cleared.
        if (berry > 0) {
            acts.back().pause = 1s;
            acts.push_back(happen([this] { destroyObj(); }).thenWait(0.2s));
        }
        acts.push_back(happen(serve).thenWait(ENTRANCE_TIME));
        acts.push_back(tap("hull", {.hintAt = {245, 428}}, pullHull).sounding({}).thenWait(0s));
        acts.push_back(slice(*_strawberry, 240, 5, [this] { _strawberry->halve(); }).preparedBy(showArrow));
    }
    return acts;
}

std::vector<Act> ActCut::kiwiActs() {
    const auto serve = [this] {
        _kiwi->show();
        showFood(*_kiwi, {220, 520}, CELLS_TO_PEEL);
    };
    const auto beginSlicing = [this] {
        // The bar that counted peeled cells is restarted for the four slices. Peeling fills its
        // bar without adding to the score, so the kiwi scores once, at the last slice.
        _cook.progressObj().initBar(SLICES);
        _cook.showDirGuide({{290, LINE_Y}});
    };

    std::vector<Act> acts{happen(serve).thenWait(ENTRANCE_TIME), peel()};
    for (float n = 1; n <= SLICES; ++n) {
        // The line moves left with each slice: 250, 215, 180, 145. The cut-off pieces start at x =
        // 320, 290, 260 and 230, and the last slice passes 0 instead of the line's position.
        const float lineX = 285 - 35 * n;
        acts.push_back(slice(*_kiwi, lineX, 2, [this, lineX, n] {
            _kiwi->cutOffAt(n < SLICES ? lineX : 0);
            _phisics->init(Assets::getAtlasCook().texture("pKiwi0000"), 30, {350 - 30 * n, LINE_Y});
        }));
        if (n == 1)
            acts.back().prepare = beginSlicing;
        if (n < SLICES)
            acts.back().pause = 0s;
    }
    return acts;
}

Act ActCut::peel() {
    const auto arm = [this](ActRunner& runner) {
        slideIn(runner.stepScope(), _kiwi->peeler(), {0, 20});
        _cook.showDirGuide({{225, LINE_Y}});
        // Grabbing the peeler cancels its entrance, which would otherwise go on pulling it away
        // from the finger.
        runner.listen(&_kiwi->peeler(), [this, &runner](const Touch& touch) {
            if (touch.began()) {
                _cook.hideDirGuide();
                killTweensOf(_kiwi->peeler());
            } else if (touch.moved()) {
                onPeelerMove(runner, touch.movement());
            }
        });
    };
    return Act{"peel", arm}.sounding({});
}

void ActCut::onPeelerMove(ActRunner& runner, Point movement) {
    _kiwi->peeler().moveBy(movement);
    // The peeler follows the finger in every direction, but it scrapes only on a downward move of
    // more than 2.
    if (movement.y <= 2)
        return;
    const auto scrape = _kiwi->scrape();
    if (scrape.touched > 0 && !_peelSound.playing())
        _peelSound = playSound(SOUND_PEEL_MAT);
    // One move can peel several cells, and each counts singly. Returning as soon as the bar is
    // full drops the surplus and keeps the act from finishing twice.
    for (int cell = 0; cell < scrape.peeled; ++cell)
        if (_cook.progressObj().incBar()) {
            _cook.progressObj().clearEff();
            _kiwi->turn();
            return runner.finish();
        }
}

Act ActCut::slice(Sprite& food, float lineX, float over, std::function<void()> done) {
    const auto arm = [this, &food, lineX, over, done = std::move(done)](ActRunner& runner) {
        showAt(*_line, {lineX, LINE_Y});
        // Each slice needs a touch of its own.
        runner.listen(nullptr, [&, over](const Touch& touch) {
            // The threshold is exclusive: with 2, a move of 3 down the line cuts and a move of 2
            // does not. The listener refers to the callback and food held by the enclosing
            // closure, so that closure must live as long as the listener.
            if (!touch.moved() || touch.movement().y <= over || !_line->covers(touch.at))
                return;
            runner.finish();
            _cook.hideDirGuide();
            _line->setVisible(false);
            playSound(SOUND_CUT_FRUITS);
            _knife->cutAt(_line->position());
            squash(food);
            done();
            countGesture();
        });
    };
    return Act{"cut", arm}.sounding({});
}

void ActCut::showFood(Sprite& food, Point at, int gestures) {
    _cook.progressObj().initBar(gestures);
    // The scale is reset because a squash that was cut short could have left the fruit out of
    // shape.
    food.setScale(1);
    dropIn(_scope, food, at);
}

void ActCut::squash(Sprite& food) {
    food.setScaleX(1.05F);
    food.setScaleY(0.95F);
    tweenTo(_scope, food, 0.5s, {.scale = 1, .ease = Ease::ElasticOut});
}

void ActCut::countGesture() {
    if (_cook.progressObj().incBar())
        _cook.progressObj().incScore();
}

void ActCut::destroyObj() {
    _strawberry->destroy();
    _kiwi->destroy();
    _phisics->destroy();
}

} // namespace game
