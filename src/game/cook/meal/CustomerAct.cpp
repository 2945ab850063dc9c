#include "game/cook/meal/CustomerAct.h"

#include "engine/display/Button.h"
#include "engine/motion/Tween.h"
#include "engine/particles/ParticleSystem.h"
#include "game/base/Assets.h"
#include "game/base/Shell.h"
#include "game/cook/BubbleObj.h"
#include "game/cook/Cheer.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/cook/meal/DishPhoto.h"
#include "game/cook/meal/FoodObj.h"
#include "game/cook/menu/MatMenuObj.h"
#include "game/custom/InGameConst.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FoodMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/PopPhoto.h"
#include "game/util/Layout.h"

#include <utility>

namespace game {

using namespace engine;

namespace {

constexpr float SEAT_X = 240;
constexpr Point PLATE_AT{310, 510};
constexpr GuidePlace TAP_HINT{{240, 390}};

} // namespace

CustomerAct::CustomerAct(CookServices& cook) : CookScene(cook), _char(AniMgr::getChar<CharAni>()) {
    const TextureAtlas& atlas = Assets::getAtlasDeco();
    _plate = addCentred(*this, PLATE_AT, atlas.texture("dish20000"));
    _eatGuide = untouchable(addAt<Clip>(*this, {240, 200}, atlas.textures("eatGuide"), 24));

    const auto addButton = [&](std::string_view name, Point at) {
        return addCentred<Button>(*this, at, atlas.texture(localised(name)));
    };
    _cameraBtn = addButton("cameraBtn", {60, 650});
    _comBtn = addButton("comBtn", {425, 650});
    _reBtn = addButton("reBtn", {415, 290});
    _exitBtn = addButton("exitBtn", {425, 650});
    _videoBtn = addButton("videoBtn", {330, 650});

    _crumbs = Assets::particles("ParticleConfigEat", Assets::getAtlasPng().texture("eatPs0000"));
    _crumbs->setEmitter({240, 205});
    addChild(_crumbs);
    // The photo covers the whole scene, crumbs and all.
    _popPhoto = add<PopPhoto>();
}

void CustomerAct::init(int mode) {
    setVisible(true);
    _cook.progressObj().setVisible(false);
    _char->setX(SEAT_X);
    _char->setVisible(mode == FINISH);
    _plate->setVisible(false);
    _exitBtn->setVisible(false);
    setMealButtonsVisible(false);
    hideMealGuides();

    if (mode == ORDER) {
        ZarnUtil::shuffle(_cusArr);
        _scope.after(0.4s, [this] { order(); });
    } else {
        _cook.setBackBtn(false);
        _char->changeCusFashion(_cusArr.back());
        _scope.after(0.4s, [this] { askHowToEat(); });
    }
}

void CustomerAct::destroy() {
    // The contest upload's way to the board leaves in the middle of a meal, which is still paid for.
    if (std::exchange(_owed, false))
        pay(1);
    ++_mealsEnded;
    _buttons.clear();
    _reaction.clear();
    _crumbs->clear();
    _eatGuide->stop();
    _popPhoto->destroy();
    _cook.menuObj().destroy();
    CookScene::destroy();
}

void CustomerAct::order() {
    _cook.foodObj().setVisible(false);
    std::rotate(_cusArr.begin(), _cusArr.begin() + 1, _cusArr.end());
    _char->setVisible(true);
    _char->changeCusFashion(_cusArr.back());
    _char->initSceneAni(CharAni::SCENE_COOK);
    _char->setX(640);
    tweenTo(_scope, *_char, 0.5s, {.x = SEAT_X});
    _scope.after(0.6s, [this] { _cook.bubbleObj().order(); });
    _scope.after(0.7s, [this] { offerPlate(); });
}

void CustomerAct::offerPlate() {
    showAt(*_plate, PLATE_AT);
    tweenFrom(_scope, *_plate, 0.6s, {.x = PLATE_AT.x - 300, .ease = Ease::BackOut});
    _scope.after(0.6s, [this] {
        onPress(_scope, *_plate, [this] { takeOrder(); });
        _cook.showTouchGuide(TAP_HINT);
    });
}

void CustomerAct::takeOrder() {
    playSound(SOUND_CLICK);
    _cook.hideTouchGuide();
    _cook.foodObj().destroy();
    _char->changeAllFashion();
    _cook.startCook();
}

void CustomerAct::askHowToEat() {
    _char->initSceneAni(CharAni::SCENE_EAT);
    _cook.menuObj().init({.pictures = "eatPic", .words = "eatTxt", .count = 2}, [this](int way) {
        _cook.choices().eat = static_cast<EatType>(way);
        _cook.menuObj().hideMenu(true);
        _scope.after(0.5s, [this] { _cook.menuObj().destroy(); });
        _scope.after(0.7s, [this] { serve(); });
    });
}

void CustomerAct::serve() {
    dropIn(_scope, _cook.foodObj(), {});
    _scope.after(0.3s, [this] {
        _cook.showClear(ClearKind::Food);
        _char->playAni(CharAni::ANI_COOK_COMPLETE);
    });
    _scope.after(1s, [] {
        FoodMgr::getInstance().incDishNum();
        DataMgr::getInstance().saveLocal();
    });
    _scope.after(4s, [this] { startMeal(); });
}

void CustomerAct::startMeal() {
    _owed = true;
    showButton(*_cameraBtn, [this] {
        _popPhoto->init();
        _scope.after(0.1s, [this] { takePhoto(); });
    });
    showButton(*_comBtn, [this] {
        reCook(1);
        playSound(SOUND_TOUCH);
    });
    showButton(*_reBtn, [this] {
        _cook.foodObj().rendering();
        playSound(SOUND_TOUCH);
    });
    showButton(*_videoBtn, [this] { offerDoubling(); });
    setMealButtonsVisible(true);

    _cook.bubbleObj().wait();
    _cook.foodObj().initEvent([this] { eatCus(); });
    _char->initSceneAni(CharAni::SCENE_EAT);
    if (_cook.choices().eat == EatType::Bite) {
        _cook.showTouchGuide(TAP_HINT);
    } else {
        _eatGuide->setVisible(true);
        _eatGuide->play();
    }
}

void CustomerAct::eatCus() {
    _reaction.clear();
    _cook.hideBubble();
    hideMealGuides();
    _reaction.after(0.2s, [this] {
        _char->playAni(CharAni::ANI_EAT);
        _scope.after(0.1s, [this] { _crumbs->start(0.1s); });
        playSound(SOUND_AUTO_FOOD);
    });
    _reaction.after(2s, [this] {
        _cook.bubbleObj().good2();
        cheer(*_char);
    });
    _reaction.after(4s, [this] {
        _cook.hideBubble();
        _char->initSceneAni(CharAni::SCENE_EAT);
    });
    _reaction.after(6s, [this] { _cook.bubbleObj().wait(); });
}

void CustomerAct::takePhoto() {
    hideMealGuides();
    setMealButtonsVisible(false);
    _popPhoto->init2(takeDishPhoto(*this, _char->getCharThumb()));
    setMealButtonsVisible(true);
}

void CustomerAct::offerDoubling() {
    const auto pay = [this, meal = _mealsEnded](int multiplier) {
        if (meal == _mealsEnded)
            reCook(multiplier);
    };
    shell().showMessage({.type = PopMsgType::ReadyVideoGold, .onPaid = pay});
    playSound(SOUND_TOUCH);
}

void CustomerAct::pay(int multiplier) {
    playSound(SOUND_MANY_COIN);
    constexpr int PIECES = 5;
    HeartMgr::getInstance().makeGold(HeartMgr::CENTRE, InGameConst::COOK_GOLD * multiplier, PIECES);
    HeartMgr::getInstance().makeHeart(HeartMgr::CENTRE, InGameConst::COOK_HEART * multiplier, PIECES);
}

void CustomerAct::reCook(int multiplier) {
    ++_mealsEnded;
    _owed = false;
    playSound(SOUND_BTN_CLICK);
    pay(multiplier);

    _cook.foodObj().destroyEvent();
    _reaction.clear();
    _buttons.clear();
    for (Button* button : {_cameraBtn, _comBtn, _reBtn, _videoBtn})
        fadeOut(_scope, *button, 0.5s, 0.5s);
    hideMealGuides();
    _cook.hideBubble();

    cheer(*_char);
    _scope.after(2s, [this] { _char->initSceneAni(CharAni::SCENE_EAT); });
    tweenTo(_scope, _cook.foodObj(), 0.5s, {.alpha = 0, .delay = 2.5s});
    tweenTo(_scope, *_char, 0.5s, {.x = SEAT_X - 400, .delay = 2.5s});
    _scope.after(3.5s, [this] { reorder(); });
}

void CustomerAct::reorder() {
    order();
    showButton(*_exitBtn, [this] {
        _cook.nextScene();
        playSound(SOUND_TOUCH);
    });
}

void CustomerAct::showButton(Button& button, std::function<void()> onTap) {
    growIn(_scope, button, 0.2F);
    _buttons.after(ENTRANCE_TIME, [this, &button, onTap = std::move(onTap)] { _buttons.on(button.triggered, onTap); });
}

void CustomerAct::setMealButtonsVisible(bool visible) {
    _cameraBtn->setVisible(visible);
    _comBtn->setVisible(visible);
    _reBtn->setVisible(visible && _cook.choices().eat == EatType::Bite);
    _videoBtn->setVisible(visible && AdMgr::getInstance().hasVideoAd());
}

void CustomerAct::hideMealGuides() {
    _cook.hideTouchGuide();
    _eatGuide->setVisible(false);
    _eatGuide->stop();
}

} // namespace game
