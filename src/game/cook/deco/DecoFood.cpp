/*
 * Runs the screen where the player decorates the dish and pays in gold for what is placed. The
 * constructor builds four tabs with their rows of icons, and `init` refreshes locks and marks and
 * starts listening. A tap on an icon goes to `tapIcon`, which refuses it, offers to unlock it, or
 * places it and charges for it. `_nowTab` says which tab a tap belongs to, and `end` leads on to
 * the next scene.
 */
#include "game/cook/deco/DecoFood.h"

#include "engine/display/Button.h"
#include "engine/particles/ParticleSystem.h"
#include "game/base/Assets.h"
#include "game/base/Shell.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/cook/deco/DecoIcon.h"
#include "game/cook/meal/FoodObj.h"
#include "game/custom/InGameConst.h"
#include "game/manager/AdMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FoodMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"
#include "game/util/ScrollSprite.h"

namespace game {

using namespace engine;

using namespace InGameConst;

namespace {

/// The frames before it are the counter and the whisking mat.
constexpr int FIRST_TABLE_FRAME = 2;

} // namespace

DecoFood::DecoFood(CookServices& cook) : CookScene(cook) {
    // The order matters: `addTab` numbers a tab by how many exist already, and that number picks
    // its picture, its count of icons and its place.
    for (const int price : {0, DISH_COST, TABLE_COST, DECO_COST})
        addTab(price);
    addProp(*this, Assets::getAtlasDeco(), "decoBoard", {240, 220});
    _scroll = add<ScrollSprite>();

    const std::string next = localised("nextBtn");
    _nextBtn =
        addAt<Button>(*this, {350, 635}, Assets::getAtlasDeco().texture(next), Assets::getAtlasCook2().texture(next));
    _nextBtn->setScaleWhenDown(1.05F);

    _sparkle = Assets::particles("ParticleConfigUnlock", Assets::getAtlasPng().texture("unlockPs0000"));
    addChild(_sparkle);
}

void DecoFood::init(int /*arg*/) {
    setVisible(true);
    setTouchable(true);
    _cook.progressObj().setVisible(false);
    _cook.setBackBtn(false);
    _cook.foodObj().init();
    _cook.foodObj().setDustbin(true);

    // Read at every start, since locks and new items may have changed since the last visit.
    readLocks();
    _tabs[DECO_DISH_IDX].setCurrent(_cook.choices().dish);
    // The chosen dish starts out marked, so tapping it costs nothing. No table is marked, so the
    // first one tapped is charged, whichever it is.
    _tabs[DECO_TABLE_IDX].setCurrent(std::nullopt);
    for (int tab = 0; tab < std::ssize(_tabs); ++tab)
        listenToTab(tab);
    showTab(DECO_MAT_IDX);
    _scope.on(_nextBtn->triggered, [this] { end(); });
}

void DecoFood::destroy() {
    _cook.foodObj().setDustbin(false);
    _scroll->destroy();
    _sparkle->clear();
    CookScene::destroy();
}

void DecoFood::Tab::setCurrent(std::optional<int> idx) {
    // An empty value equals no icon's number, so it clears every mark in the tab.
    current = idx;
    for (DecoIcon* icon : icons)
        icon->setChk(icon->idx() == idx);
}

void DecoFood::addTab(int price) {
    const auto number = static_cast<int>(_tabs.size());
    Tab& tab = _tabs.emplace_back();
    tab.clip = addCentred<Clip>(*this, {45 + 80 * static_cast<float>(number), 135},
                                Assets::getAtlasDeco().textures("tab" + std::to_string(number)));

    constexpr float MARGIN = 10;
    constexpr float PITCH = 75;
    const int count = DECO_NUM_ARR.at(number);
    // The row isn't put on the screen here; `showTab` hands it to the scroller. With 4 icons it is
    // 320 wide, and the last icon stands at 235.
    tab.row = std::make_shared<Sprite>();
    // Gives the row its margins, and lets it be dragged between the icons too.
    addAt<Quad>(*tab.row, {0, 170}, Size{2 * MARGIN + PITCH * static_cast<float>(count), 100})->setAlpha(0);
    for (int idx = 0; idx < count; ++idx)
        tab.icons.push_back(
            addAt<DecoIcon>(*tab.row, {MARGIN + PITCH * static_cast<float>(idx), 175}, number, idx, price));
}

void DecoFood::readLocks() {
    const FoodMgr& food = FoodMgr::getInstance();
    const std::vector<int>& fresh = food.getNewArr();
    for (DecoIcon* icon : _tabs[DECO_MAT_IDX].icons) {
        // The value is negated: true from `getIsLockArr` means that the item is open.
        icon->setLock(!food.getIsLockArr(icon->idx()));
        icon->setNew(std::find(fresh.begin(), fresh.end(), icon->idx()) != fresh.end());
    }
}

void DecoFood::listenToTab(int tab) {
    onPress(_scope, *_tabs[tab].clip, [this, tab] {
        if (tab == _nowTab)
            return;
        showTab(tab);
        playSound(SOUND_CLICK);
    });
    constexpr float TAP_SLACK = 3;
    for (DecoIcon* icon : _tabs[tab].icons)
        onTap(
            _scope, *icon, Axis::Horizontal, [this, icon] { tapIcon(*icon); }, TAP_SLACK);
}

void DecoFood::showTab(int tab) {
    // `_nowTab` still names the tab shown before, even one from an earlier visit. Unlighting has
    // to come first: when the same tab is shown again, the other order would leave it dark.
    _tabs[_nowTab].clip->setCurrentFrame(0);
    _nowTab = tab;
    _tabs[tab].clip->setCurrentFrame(1);
    _scroll->initData({_tabs[tab].row}, {.view = {0, 0, 480, 200}, .clip = false});
    _scroll->init();
}

void DecoFood::tapIcon(DecoIcon& icon) {
    DataMgr& data = DataMgr::getInstance();
    // Comes before the check of the lock, so a player short of gold gets this message even for a
    // locked icon.
    if (data.getGold() < icon.num()) {
        shell().showMessage({.type = PopMsgType::NotEnoughGold});
        return;
    }
    // Only the dish and table tabs are ever given a current icon. In the others the same icon can
    // be tapped again and again, each time adding a piece and charging for it.
    if (_tabs[_nowTab].current == icon.idx())
        return;
    icon.setNew(false);
    // Nothing is placed or charged on this path; once the icon is unlocked, it takes another tap
    // to use it.
    if (icon.isLock()) {
        offerUnlock(icon);
        return;
    }

    if (_nowTab == DECO_DISH_IDX || _nowTab == DECO_TABLE_IDX)
        replaceBoxOrTable(icon.idx());
    else
        _cook.foodObj().addDeco(_nowTab, icon.idx());
    data.incGold(-icon.num());
    data.saveLocal();
    playSound(SOUND_DECO_PUTDOWN);
}

void DecoFood::replaceBoxOrTable(int idx) {
    if (_nowTab == DECO_DISH_IDX)
        _cook.foodObj().setBox(idx);
    else
        _cook.setTable(FIRST_TABLE_FRAME + idx);
    _tabs[_nowTab].setCurrent(idx);
}

void DecoFood::offerUnlock(DecoIcon& icon) {
    // Either way of accepting runs the same routine. It holds the icon by reference, so the icon
    // has to outlive the message.
    const auto routine = [this, &icon] { unlock(icon); };
    const bool byVideo = AdMgr::getInstance().hasVideoAd();
    shell().showMessage({.type = byVideo ? PopMsgType::UnlockDecoGoldAd : PopMsgType::UnlockDecoGold,
                         .onYes = routine,
                         .onVideo = routine});
}

void DecoFood::unlock(DecoIcon& icon) {
    // Only the icon's number is passed, without its tab, which is enough because `readLocks` sets
    // locks in a single tab.
    FoodMgr::getInstance().setUnlockItem({icon.idx()});
    DataMgr::getInstance().saveLocal();
    icon.setLock(false);
    // The icon moves with its scrolled row, so its place on the stage is worked out at the moment
    // of unlocking.
    _sparkle->setEmitter(icon.toStage({45, 20}));
    _sparkle->start(0.2s);
    playSound(SOUND_BUY_ITEM);
}

void DecoFood::end() {
    // Comes first, so that during the half second before the change no second press can ask for
    // the next scene again, and no icon can be bought.
    setTouchable(false);
    _cook.foodObj().destroyEvent();
    playSound(SOUND_CLICK);
    _scope.after(0.5s, [this] { _cook.nextScene(); });
}

} // namespace game
