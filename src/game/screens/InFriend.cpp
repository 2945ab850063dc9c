/*
 * Shows a host's kitchen and gathers what the visitor does there into one report. `setFriendData`
 * stores the host, `initialize` resets the visit from it, and the handlers held in `_visiting`
 * then change that state as the visitor washes, likes or opens the box. `chkSave` sends the tally
 * when the visitor goes back or moves on to a random kitchen. The parts are built on the first
 * entry and reused, so anything that belongs to a single visit has to be reset in `initialize`.
 */
#include "game/screens/InFriend.h"

#include "engine/motion/Tween.h"
#include "engine/particles/ParticleSystem.h"
#include "game/base/Assets.h"
#include "game/base/Saturate.h"
#include "game/base/Shell.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/FriendMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/BgObj.h"
#include "game/objects/LikeButton.h"
#include "game/objects/NickObj.h"
#include "game/objects/NumObj.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/ani/WashDishAni.h"
#include "game/util/Layout.h"
#include "game/util/ZarnUtil.h"

#include <utility>

namespace game {

using namespace engine;

namespace {

constexpr Point BOX_PLACE{88, 646};
constexpr Point LIKE_PLACE{360, 649};

/// Half of all kitchens are clean, and the others have one to five dishes.
int drawDishes() {
    // A draw of 0 or of 6 to 9 means a clean kitchen, five chances in ten; 1 to 5 stand as drawn.
    const int dishes = dice().below(10);
    return dishes <= 5 ? dishes : 0;
}

} // namespace

// Changes nothing on screen by itself. A pending report has to be sent before this call, because
// `chkSave` addresses it with the `idx` stored here.
void InFriend::setFriendData(const FriendData& kitchen, bool fromRanking) {
    _friendData = kitchen;
    _rankFlag = fromRanking;
}

// The order of adding is the drawing order, and `showHost` counts on it: the pile, the sparkle and
// the box take indices 0 to 2, so the host goes in at 3.
void InFriend::build() {
    const auto& atlas = Assets::getAtlas();
    _pile = add<WashDishAni>();
    _boxSparkle = Assets::particles("AdfreeeConfig1", Assets::getAdfree().texture("evtPs0000"));
    _boxSparkle->setEmitter(BOX_PLACE - Point{0, 44});
    addChild(_boxSparkle);
    _box = addCentred<Button>(*this, BOX_PLACE, Assets::getAdfree().texture("evtBox0000"));
    _box->setScaleWhenDown(1);

    _backBtn = addCentred<Button>(*this, {44, 136}, atlas.texture("backBtn0000"));
    _nextBtn = addCentred<Button>(*this, {358, 590}, atlas.texture(localised("friBtn")));
    _rankBtn = addCentred<Button>(*this, {437, 590}, atlas.texture(localised("houseRankBtn")));
    addAt(*this, {182, 660}, atlas.texture("likeBg0000"));
    _likes = addAt<NumObj>(*this, {238, 675}, 6, NumObj::FYB);
    _likeBtn = addAt<LikeButton>(*this, LIKE_PLACE, atlas, "likeBtnS");
    _nick = addAt<NickObj>(*this, {137, 108});

    _washSparkle = Assets::particles("ParticleConfigUnlock", Assets::getAtlasPng().texture("unlockPs0000"));
    _washSparkle->setEmitter(WashDishAni::WASH_PLACE);
    addChild(_washSparkle);
    _popBox = add<PopBox>(*this);
}

void InFriend::initialize() {
    if (!_pile)
        build();
    showHost();

    _isBoxOpen = false;
    _box->setUpState(Assets::getAdfree().texture("evtBox0000"));
    // The opening tween belongs to `_visiting` and can be cut off when a visit ends, so the scale
    // is put back by hand.
    _box->setScale(1);
    _boxSparkle->start();
    _popBox->chkHide();

    _nextBtn->setVisible(!_rankFlag);
    // A visitor from the ranking starts with the like spent and no dishes, which makes `actLike`
    // and `washDish` return at once.
    _likeFlag = !_rankFlag;
    _likeBtn->setUsed(_rankFlag);
    _washNum = _rankFlag ? 0 : drawDishes();
    _pile->init(_washNum, false);
    _unreported = {};

    listen();
    SoundMgr::getInstance().playMusic(SoundMgr::BGM0);
    AdMgr::getInstance().showFullBanner(AdMgr::getInstance().fullBannerProb2());
    setVisible(true);
}

void InFriend::showHost() {
    _room.initBg(_friendData.sdata.house);
    _room.setY(0);
    shell().showCustomPopup(CustomPopupId::TopInter);

    const auto host = AniMgr::getChar<CharAni>();
    addChildAt(host, 3); // Above the dishes, the gift box and its sparkle.
    host->setPosition(240, 485);
    host->init(CharAni::SCENE_DEFAULT);
    host->changeAllFriendFashion(_friendData.sdata.outfit);

    _nick->init(_friendData.nick);
    _likes->setNum(_friendData.like);
}

void InFriend::listen() {
    // One visit can follow another without `disposeTemporarily` in between. Without this, each
    // handler would then be registered twice and a tap would count double.
    _visiting.clear();
    onPress(_visiting, *_pile, [this] { washDish(); });
    _visiting.on(_box->triggered, [this] { openBox(); });
    _visiting.on(_likeBtn->triggered, [this] { actLike(LIKE_PLACE); });
    _visiting.on(_nextBtn->triggered, [this] { nextRandFriend(); });
    _visiting.on(_rankBtn->triggered, [] { shell().showCustomPopup(CustomPopupId::HouseRank); });
    _visiting.on(_backBtn->triggered, [this] {
        chkSave();
        shell().changeScreen(ChangeScreenId::FriendToGame);
        playSound(SOUND_BTN_CLICK);
    });
}

void InFriend::disposeTemporarily() {
    setVisible(false);
    _visiting.clear();
    _room.restoreBg();
    _room.setY(0);
    // The avatar is the one that other screens get from `AniMgr`, so it must not leave in the
    // host's clothes.
    AniMgr::getChar<CharAni>()->changeAllFashion();
    _nick->destroy();
    _pile->destroy();
    _boxSparkle->clear();
    _washSparkle->clear();
}

// Moves one dish from `_washNum` to the report: of 3 drawn, two washes leave 1 and report 2.
void InFriend::washDish() {
    if (_washNum == 0)
        return;
    ++_unreported.washed;
    _pile->washTo(--_washNum);
    _washSparkle->start(0.1s);
    HeartMgr::getInstance().makeGold(WashDishAni::WASH_PLACE, HeartMgr::FRI_WASH_GOLD, 2);
    playSound(SOUND_BUY_ITEM);
}

void InFriend::openBox() {
    // The first tap of a visit reads false and goes on; later ones read true and stop.
    if (std::exchange(_isBoxOpen, true))
        return;
    playSound(SOUND_BOX_OPEN);
    _box->setUpState(Assets::getAdfree().texture("evtBox0001"));
    tweenFrom(_visiting, *_box, 0.3s, {.scale = 1.3, .ease = Ease::ElasticOut});
    _popBox->init();
}

// Spends the visit's single like and tells whether this call did so. `from` is where the hearts
// start, which lets callers other than the button use it.
bool InFriend::actLike(Point from) {
    if (!std::exchange(_likeFlag, false))
        return false;
    _unreported.liked = true;
    _likeBtn->setUsed(true);
    playSound(SOUND_LIKE);
    // The sum is made in `long long` and then narrowed by `saturated`, so a count at its upper
    // limit does not wrap. The stored count stays as it was.
    _likes->setNum(saturated(_friendData.like + 1LL));
    HeartMgr::getInstance().makeHeart(from, HeartMgr::BOARD_VOTE_EXP);
    return true;
}

void InFriend::nextRandFriend() {
    chkSave();
    FriendMgr::getInstance().goRandFriend();
}

void InFriend::chkSave() {
    // Taking the tally and emptying it is one step, so a second call finds nothing to send. Two
    // dishes without a like go out as 2 and false.
    const Report report = std::exchange(_unreported, {});
    if (report.liked || report.washed > 0)
        ConnectMgr::getInstance().saveFriLike(_friendData.idx, report.washed, report.liked);
}

} // namespace game
