/*
 * Builds the hub's controls once and sets the kitchen up afresh on each arrival. `drawGame` must
 * run before the first `initialize`, which uses the pile, the promotion and the buttons made
 * there. `_dishesLeft` is the number on screen, and washing lowers it together with the food
 * manager's count. `_firstArrival` makes the first entry differ from later ones in its dishes, its
 * promotion check and its greeting.
 */
#include "game/screens/InGame.h"

#include "engine/particles/ParticleSystem.h"
#include "game/base/Assets.h"
#include "game/base/Shell.h"
#include "game/base/Text.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FoodMgr.h"
#include "game/manager/FriendMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/BgObj.h"
#include "game/objects/NickObj.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/ani/WashDishAni.h"
#include "game/screens/Greeting.h"
#include "game/ui/InstallPromotion.h"
#include "game/util/Layout.h"

#include <utility>

namespace game {

namespace {

constexpr engine::Point POST_PLACE{42, 440};
constexpr engine::Point BELOW_POST{42, 526};

// The handler runs long after this function has returned, so it holds `change` by value.
auto leaveBy(ChangeScreenId change) {
    return [change] {
        shell().changeScreen(change);
        playSound(SOUND_MAIN_BTN_CLICK);
    };
}

} // namespace

InGame::InGame(BgObj& room) : _room(room) {
    // Listening starts with construction, so settings that arrive before `drawGame` are already in
    // `_ads` when the promotion is built from it.
    _listening.on(ConnectMgr::getInstance().adsArrived, [this](const AdSettings& settings) { _ads = settings; });
}

void InGame::drawGame() {
    // `_pile` doubles as the sign that the controls exist, so a repeated call adds nothing twice.
    if (_pile)
        return;
    // The pile has to be the first child, because `initialize` puts the avatar at index 1 to stand
    // above it.
    _pile = add<WashDishAni>();
    onPress(_listening, *_pile, [this] { washDish(); });
    buildButtons();
    _nick = addAt<NickObj>(*this, {137, 108});
    _promotion = add<InstallPromotion>(_ads);

    _sparkle = Assets::particles("ParticleConfigUnlock", Assets::getAtlasPng().texture("unlockPs0000"));
    _sparkle->setEmitter(WashDishAni::WASH_PLACE);
    addChild(_sparkle);
}

engine::Button* InGame::addButton(const std::string& picture, engine::Point centre, std::function<void()> action) {
    auto* button = addCentred<engine::Button>(*this, centre, Assets::getAtlas().texture(picture));
    _listening.on(button->triggered, [this, action = std::move(action)] {
        // A finger that was already down when the hub was left may be lifted on the next screen.
        if (visible())
            action();
    });
    return button;
}

void InGame::buildButtons() {
    addButton(localised("cookBtn"), {86, 654}, leaveBy(ChangeScreenId::GameToCook));
    addButton(localised("boardBtn"), {218, 674}, leaveBy(ChangeScreenId::GameToBoard));
    addButton(localised("dorvaBtn"), {320, 674}, leaveBy(ChangeScreenId::GameToDorva));
    addButton(localised("shopBtn", _shopEvt ? 3 : 0), {422, 674}, [] {
        shell().showCustomPopup(CustomPopupId::Shop);
        playSound(SOUND_MAIN_BTN_CLICK);
    });
    addButton(localised("friBtn"), {358, 564}, [] { FriendMgr::getInstance().goRandFriend(); });
    addButton(localised("houseRankBtn"), {437, 564}, [] { shell().showCustomPopup(CustomPopupId::HouseRank); });
    _postBtn = addButton(localised("postBtn"), POST_PLACE, [this] { openPost(); });
    _videoBtn = addButton(localised("videoBtn"), BELOW_POST, [this] {
        // Hidden at once, so an arrival offers the video a single time; the next `initialize`
        // brings the button back if there is a video ad.
        _videoBtn->setVisible(false);
        shell().showMessage({PopMsgType::ReadyVideo});
    });
}

void InGame::initialize() {
    if (_firstArrival)
        _promotion->isAdzarn();
    _room.initBg();
    _room.setY(0);
    shell().showCustomPopup(CustomPopupId::TopInter);

    const auto dorva = AniMgr::getChar<CharAni>();
    addChildAt(dorva, 1); // Just above the dishes.
    dorva->setPosition(240, 485);
    dorva->init(CharAni::SCENE_DEFAULT);

    _nick->init();
    showDishes();
    showPostBox();
    _videoBtn->setVisible(AdMgr::getInstance().hasVideoAd());
    // The flag is cleared only here, because `showDishes` above still has to see it set on the
    // first arrival.
    if (std::exchange(_firstArrival, false))
        greetPlayer();
    setVisible(true);
}

void InGame::disposeTemporarily() {
    setVisible(false);
    _promotion->removeAdzarnBtn();
    _nick->destroy();
    _pile->destroy();
    _sparkle->clear();
}

void InGame::showDishes() {
    // The greeting takes off, and pays for, the dishes that visitors washed.
    const FoodMgr& food = FoodMgr::getInstance();
    // With 5 dishes, 2 of them washed by visitors, the first arrival shows 3. Later arrivals show
    // the food manager's count unchanged. The lower bound keeps the number at zero if visitors
    // washed more than there are.
    _dishesLeft = std::max(0, food.getDishNum() - (_firstArrival ? DataMgr::getInstance().getFriWash() : 0));
    _pile->init(_dishesLeft, food.isFlyTime());
}

void InGame::washDish() {
    // Guards both counts: past this point the pile and the food manager each lose one dish.
    if (_dishesLeft == 0)
        return;
    _pile->washTo(--_dishesLeft);
    _sparkle->start(0.1s);
    HeartMgr::getInstance().makeGold(WashDishAni::WASH_PLACE, HeartMgr::WASH_GOLD, 2);
    HeartMgr::getInstance().makeHeart(WashDishAni::WASH_PLACE, HeartMgr::WASH_HEART);
    FoodMgr::getInstance().decDishNum();
    // Saved after the count is lowered, not before, so that the washed dish is not in what is
    // stored.
    DataMgr::getInstance().saveLocal();
    playSound(SOUND_BUY_ITEM);
}

// Handles one letter for each press, and marks it by its `idx` before the popup opens. When there
// is no letter, the press only brings the buttons up to date.
void InGame::openPost() {
    if (const auto letter = DataMgr::getInstance().getEvtData()) {
        playSound(SOUND_BTN_CLICK);
        DataMgr::getInstance().saveDayKingData(letter->dat.idx);
        shell().showCustomPopup(CustomPopupId::King, letter->dat);
    }
    showPostBox();
}

// Depends on the number of letters alone. With some waiting, the post button stands at y 440 and
// the video button at 526; with none, the video button moves up to 440. It sets the video button's
// place but not whether it is shown.
void InGame::showPostBox() {
    _postBtn->setVisible(DataMgr::getInstance().getEvtDataNum() > 0);
    _videoBtn->setPosition(_postBtn->visible() ? BELOW_POST : POST_PLACE);
}

} // namespace game
