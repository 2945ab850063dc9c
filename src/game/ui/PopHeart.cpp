/*
 * Builds one set of parts for two forms of the same pop-up, and picks the form at each init():
 * showLevelUp() dresses it for a level just reached, showProgress() for the way to the next one.
 * Both end in showItems(), which refills the picture strip only when the group differs from the
 * one left by the last opening. Input is heard from 0.3 s after opening, when the level-up
 * animation starts too. Closing stops the strip at once, but leaves the marker and the rays until
 * the panel has shrunk away.
 */
#include "game/ui/PopHeart.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/text/TextField.h"
#include "game/base/Assets.h"
#include "game/base/Shell.h"
#include "game/base/Text.h"
#include "game/manager/AdMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/BarObj.h"
#include "game/objects/LightBurst.h"
#include "game/objects/ani/HeartAni.h"
#include "game/util/Layout.h"
#include "game/util/ScrollSprite.h"

#include <utility>

namespace game {

using engine::Clip;

namespace {

/// The first frame of "itemImg" that each level from 1 on unlocks, and the end of the last.
constexpr std::array LEVEL_ITEM_LIST{0, 11, 24, 48, 76, 116};

// The turn is in degrees, clockwise or not as the stage has it; showLevelUp() converts it to
// radians.
struct HeartPlace {
    engine::Point at;
    float turn;
};

// Indexed by level minus one. The places form an arch about x = 239.7, the outer hearts leaning 45
// degrees either way and the middle one upright.
constexpr std::array<HeartPlace, DataMgr::MAX_LEVEL> HEART_PLACES{
    {{{104, 291}, -45}, {{165.3F, 251}, -15}, {{239.65F, 239}, 0}, {{314.1F, 251}, 15}, {{375.4F, 291}, 45}}};

// Also shown without a level-up to a player on the last level, who has nothing left to unlock.
constexpr Text UNLOCKED{.ko = "축하합니다! 아래의 아이템이 잠금해제 되었습니다.",
                        .en = "Congratulations! The following items have been unlocked.",
                        .ja = "おめでとうございます! 以下のアイテムのロックが解除されました."};
constexpr Text TO_UNLOCK{.ko = "하트를 획득하여 아래의 아이템을 잠금해제 하세요.",
                         .en = "Please unlock the items below to obtain your heart.",
                         .ja = "ハートを獲得して,以下の項目のロックを解除してください."};

} // namespace

// Parts added later are drawn over earlier ones, so the rays go in first and the particle burst
// last.
PopHeart::PopHeart() : _rays(add<LightBurst>(2.5F)) {
    const auto& atlas = Assets::getPopup();
    setY(350);
    addCentred(*this, {240, 446}, atlas.texture("hPopBg0000"));
    _closeBtn = addCentred<engine::Button>(*this, {426, 156}, atlas.texture("xBtn0000"));
    _title = untouchable(addCentred(*this, {240, 156}, atlas.texture(localised("hPopTitle"))));
    _hearts = addAt<Clip>(*this, {60, 0}, atlas.textures("hPopHeart"));

    // The caption and the bar share this parent so that init() can move them together.
    _progress = add<Sprite>();
    addCentred(*_progress, {240, 312}, atlas.texture(localised("progressTxt")));
    _bar = addAt<BarObj>(*_progress, {83, 332});
    _bonusLine = addAt<Sprite>(*this, {240, 408});
    addCentred(*_bonusLine, {}, atlas.texture(localised("hPopGold")));
    _bonus = addAt<NumObj>(*_bonusLine, {-8, -11}, 6, NumObj::PYM);

    const auto style = localisedStyle({.size = 17, .colour = COCOA, .fit = engine::Fit::Shrink});
    _message = addAt<engine::TextField>(*this, {70, 436}, engine::Size{340, 44}, "", style);
    _strip = addAt<ScrollSprite>(*this, {80, 490});
    _wallOffer = addOfferRow("sHeart1");
    _videoOffer = addOfferRow("sHeart0");

    _burst = Assets::particles("ParticleConfigHeartB", atlas.texture("heartPS0000"));
    addChild(_burst);
}

// Both rows are put on the same spot, so no more than one may be visible; init() sees to that.
PopHeart::OfferRow PopHeart::addOfferRow(const std::string& pictures) {
    const auto& atlas = Assets::getPopup2();
    auto* row = addAt<Sprite>(*this, {240, 662});
    addCentred(*row, {}, atlas.texture(localised(pictures + "Bg")));
    return {row, addCentred<engine::Button>(*row, {110, -1}, atlas.texture(localised(pictures + "Btn")))};
}

// The level must already have been raised when this is called with levelUp, since it is read here
// as the level reached.
void PopHeart::init(bool levelUp) {
    const int level = DataMgr::getInstance().getLevel();
    _rays->setShining(levelUp);
    _bonusLine->setVisible(levelUp);
    // Without the bonus line the rest moves down into its room.
    _progress->setY(levelUp ? 0 : 30);
    _hearts->setY(levelUp ? 200 : 210);
    _message->setText((levelUp || level == DataMgr::MAX_LEVEL ? UNLOCKED : TO_UNLOCK).str());
    if (_marker)
        _marker->destroy();
    if (levelUp)
        showLevelUp(level);
    else
        showProgress(level);

    // One row or the other always shows: the video offer when an ad is ready, the offerwall when
    // none is.
    _videoOffer.row->setVisible(AdMgr::getInstance().hasVideoAd());
    _wallOffer.row->setVisible(!_videoOffer.row->visible());

    open();
    _strip->init();
    playSound(SOUND_POP_OPEN);
    // A tap in the first 0.3 s finds no listener. By then showLevelUp() has made the marker that
    // celebrate() needs.
    _whileOpen.after(0.3s, [this, levelUp] {
        listen();
        if (levelUp)
            celebrate();
    });
}

// On level 2 this shows heart frame 2, title 3 and item group 2, the pictures that level 3
// unlocks. On the last level the group is held at the last one, as the table has no further row.
void PopHeart::showProgress(int level) {
    const DataMgr& data = DataMgr::getInstance();
    _hearts->setCurrentFrame(level);
    _bar->progress(data.getExpPer());
    _bar->setHNum(data.getDisExp());
    _bar->setHMaxNum(DataMgr::getMaxExp(level));
    showTitle(level + 1);
    showItems(std::min(level, DataMgr::MAX_LEVEL - 1));
}

// Pays the bonus and saves the level as well as filling the panel, so it must run just once for a
// level-up. Level 3 takes the third heart place, heart frame 2 and item group 2, the same group
// that showProgress() promised on level 2.
void PopHeart::showLevelUp(int level) {
    // Its armature is not loaded yet when the pop-up is built.
    if (!_marker) {
        _marker = untouchable(add<HeartAni>());
        bringToFront(*_burst);
    }
    // A level that has no heart of its own, whatever a save or a server said, is shown on the last one.
    const int heart = level >= 1 && level < DataMgr::MAX_LEVEL ? level : DataMgr::MAX_LEVEL;
    const HeartPlace& place = HEART_PLACES.at(static_cast<std::size_t>(heart - 1));
    _marker->setPosition(place.at);
    _marker->setRotation(engine::radians(place.turn));
    _burst->setEmitter(place.at);

    // One frame short of the level reached, because the marker stands in for the newest heart.
    _hearts->setCurrentFrame(heart - 1);
    playSound(SOUND_HEART_BIG);
    ConnectMgr::getInstance().saveLvData();
    // The bar shows the level just completed as full, so both numbers are the maximum of the level
    // before: reaching level 3 shows the maximum of level 2 twice.
    _bar->progress(1);
    _bar->setHNum(DataMgr::getMaxExp(level - 1));
    _bar->setHMaxNum(DataMgr::getMaxExp(level - 1));
    showTitle(0);
    _bonus->setNum(DataMgr::getLevelupBonusGold(level));
    DataMgr::getInstance().incGold(_bonus->num());
    showItems(heart - 1);
}

/// 0 for the level-up, else the level after one.
void PopHeart::showTitle(int frame) {
    // The pictures of one title lie three apart, so title 3 starts from picture 9.
    _title->setTexture(Assets::getPopup().texture(localised("hPopTitle", 3 * frame)));
}

// The group starts at -1, which no caller passes, so the first call always fills the strip.
void PopHeart::showItems(int group) {
    if (std::exchange(_group, group) == group)
        return;
    // Group 0 covers frames 0 to 10 and group 1 frames 11 to 23. Reading row + 1 means the table
    // needs one entry more than there are groups, or at() throws.
    const auto row = static_cast<std::size_t>(group);
    std::vector<std::shared_ptr<DisplayObject>> pictures;
    for (int frame = LEVEL_ITEM_LIST.at(row); frame < LEVEL_ITEM_LIST.at(row + 1); ++frame)
        pictures.push_back(std::make_shared<engine::Image>(Assets::getPopup().texture(frameName("itemImg", frame))));
    _strip->initData(pictures, {.view = {0, 0, 320, 100}});
}

// Called by init() at each opening. Each button closes the pop-up before it starts what it offers.
void PopHeart::listen() {
    _whileOpen.on(_closeBtn->triggered, [this] {
        close();
        playSound(SOUND_BTN_CLICK);
    });
    _whileOpen.on(_wallOffer.button->triggered, [this] {
        close();
        shell().showCustomPopup(CustomPopupId::Shop);
        OfferwallMgr::getInstance().showHeartWall();
    });
    _whileOpen.on(_videoOffer.button->triggered, [this] {
        close();
        AdMgr::getInstance().showVideoAd(VideoCallType::RandHeart);
    });
}

// The delays count from here, so the sound comes 1.7 s and the burst 1.9 s after init().
void PopHeart::celebrate() {
    _marker->init();
    _whileOpen.after(1.4s, [] { playSound(SOUND_HEART_GET); });
    _whileOpen.after(1.6s, [this] { _burst->start(1s); });
}

// The marker is put away, not forgotten: the pointer stays set, and the next level-up uses the
// same object again.
void PopHeart::close() {
    _strip->destroy();
    playSound(SOUND_POP_CLOSE);
    shrinkAway([this] {
        if (_marker)
            _marker->destroy();
        _rays->setShining(false);
    });
}

} // namespace game
