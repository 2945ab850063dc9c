/*
 * Plays a queue of steps, one scene at a time. A scene ends itself through `clearScene`, which
 * celebrates and calls `nextScene` after a delay, or through `nextScene` directly; that destroys
 * the scene, takes the next id from the queue and starts the cover animation, behind which
 * `startScene` resets the shared parts and runs the new scene. An empty queue leaves the cook
 * screen. Timers of the visit live in `_visit`, so `destroy` can cut the chain at any point.
 */
#include "game/cook/CookObj.h"

#include "engine/display/Button.h"
#include "engine/display/Clip.h"
#include "game/base/Assets.h"
#include "game/base/Shell.h"
#include "game/cook/BubbleObj.h"
#include "game/cook/Cheer.h"
#include "game/cook/GuideLayer.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/StepTable.h"
#include "game/cook/ani/ChangeAni.h"
#include "game/cook/ani/SuccessAni.h"
#include "game/cook/meal/FoodObj.h"
#include "game/cook/menu/MatMenuObj.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/FoodMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

#include <utility>

namespace game {

using namespace engine;

namespace {

// Null for a step without a row in the table. `nextScene` skips such steps, and `startScene`
// relies on that when it dereferences the result.
const StepEntry* entryOf(StepId id) {
    for (const StepEntry& entry : stepTable())
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// Both ways out lead here: a yes to the back button's question, and a queue that has run empty.
void endCook() {
    shell().changeScreen(ChangeScreenId::CookToGame);
}

} // namespace

// The order of the children is their order on the screen, so a new one has to be added at its
// proper height.
CookObj::CookObj()
    : _table(untouchable(addAt<Clip>(*this, {0, 260}, Assets::getAtlasTable().textures("table")))),
      _progressObj(addAt<ProgressObj>(*this, {-1, 250}, *this)), _bubbleObj(addAt<BubbleObj>(*this, {330, 180})),
      _foodObj(add<FoodObj>(*this)), _cookware(add<Sprite>()), _scenes(add<Sprite>()),
      _backBtn(addCentred<Button>(*this, {40, 220}, Assets::getAtlasCook().texture("backBtn0000"))),
      _question(add<Sprite>()), _menuObj(add<MatMenuObj>(*this)), _guides(add<GuideLayer>()),
      _successAni(add<SuccessAni>()), _changeAni(add<ChangeAni>()) {
    // Scenes are built ahead here, except those marked `onFirstUse`, which wait until `startScene`
    // asks for them.
    for (const StepEntry& entry : stepTable())
        if (!entry.onFirstUse)
            entry.sceneIn(layerOf(entry.id), *this);
    setVisible(false);
}

void CookObj::init() {
    setVisible(true);
    _visit.on(_backBtn->triggered, [] {
        game::playSound(SOUND_CLICK);
        shell().showMessage({.type = PopMsgType::EndCook, .onYes = endCook});
    });
    moveScene(StepId::Guest);
}

void CookObj::destroy() {
    setVisible(false);
    // Pending scene changes go first, so none of them can start a scene after this one has ended.
    _visit.clear();
    endScene();
    _guides->hideAll();
    _bubbleObj->destroy();
    _foodObj->destroy();
    _successAni->destroy();
}

void CookObj::addSteps(const std::vector<StepId>& steps) {
    // Inserting the whole range keeps its order: A and B put before PutInDish and Deco give A, B,
    // PutInDish, Deco.
    _stepArr.insert(_stepArr.begin(), steps.begin(), steps.end());
}

void CookObj::addRecipe(int kind) {
    addSteps(recipeOf(kind));
}

void CookObj::startCook() {
    FoodMgr::getInstance().initNew();
    _choices = {};
    // Menu is taken off at once by `nextScene`, so a recipe added while it runs lands ahead of
    // PutInDish.
    _stepArr = {StepId::Menu, StepId::PutInDish, StepId::Deco, StepId::GuestFinish};
    nextScene();
}

void CookObj::clearScene() {
    _sounds.stopAll();
    // The running step has already left the queue, so an empty queue means that the last step was
    // cleared.
    if (_stepArr.empty()) {
        showClear(ClearKind::Food);
        AniMgr::getChar<CharAni>()->playAni(CharAni::ANI_COOK_COMPLETE);
        _visit.after(3s, [this] { nextScene(); });
        return;
    }
    showClear(ClearKind::Scene);
    cheer(*AniMgr::getChar<CharAni>());
    _visit.after(2s, [this] { nextScene(); });
    // The queue counts the steps still to come: with two left there may be an interstitial, with
    // one left there is none. It comes 0.1s after the change of scene has begun.
    if (_stepArr.size() >= 2)
        _interstitials.after(2.1s, [] { AdMgr::getInstance().showFullBanner(AdMgr::getInstance().fullBannerProb2()); });
}

void CookObj::nextScene() {
    endScene();
    while (!_stepArr.empty()) {
        const StepId id = _stepArr.front();
        _stepArr.pop_front();
        if (entryOf(id)) {
            moveScene(id);
            return;
        }
    }
    endCook();
}

void CookObj::endScene() {
    _sounds.stopAll();
    _nowStep.reset();
    // The pointer is emptied before the scene is destroyed, so a second call finds nothing to end.
    if (CookScene* scene = std::exchange(_nowScene, nullptr))
        scene->destroy();
}

void CookObj::moveScene(StepId id) {
    AniMgr::getChar<CharAni>()->initSceneAni(CharAni::SCENE_COOK);
    _changeAni->init();
    _visit.after(ChangeAni::TIME, [this, id] { startScene(id); });
}

void CookObj::startScene(StepId id) {
    _progressObj->init();
    setBackBtn(true);
    _foodObj->setVisible(false);
    _guides->hideAll();
    _bubbleObj->destroy();
    // The last scene of a dish keeps the table that was bought for it.
    if (id == StepId::Guest || !_stepArr.empty())
        setTable(0);

    // Set before `init` runs, so that a scene which ends itself within `init` is found by
    // `endScene`.
    const StepEntry& entry = *entryOf(id);
    _nowStep = id;
    _nowScene = &entry.sceneIn(layerOf(id), *this);
    _nowScene->init(entry.argument(*this));
}

Sprite& CookObj::layerOf(StepId id) const {
    return id == StepId::YesOrNo ? *_question : *_scenes;
}

void CookObj::showGuide(GuideKind kind, GuidePlace place) {
    _guides->show(kind, place);
}

void CookObj::hideGuide(GuideKind kind) {
    _guides->hide(kind);
}

void CookObj::soundWhisk() {
    game::playSound(dice().chance(0.5) ? SOUND_HOOK_IN : SOUND_HOOK_OUT);
}

void CookObj::showBubble(const Text& line) {
    _bubbleObj->show(line.str());
}

void CookObj::hideBubble() {
    _bubbleObj->hide();
}

void CookObj::showClear(ClearKind kind) {
    _successAni->init(kind);
}

void CookObj::setBackBtn(bool visible) {
    _backBtn->setVisible(visible);
}

void CookObj::setTable(int frame) {
    _table->setCurrentFrame(frame);
}

} // namespace game
