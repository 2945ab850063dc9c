/*
 * Offers rows that each start one way of earning, rebuilt at every opening because a video may or
 * may not be ready. `init` collects the rows from `makeRow` and gives them to the scroll list;
 * their handlers and the close button's are kept in `_whileOpen`. The close button and the video
 * row both leave through `close`.
 */
#include "game/ui/PopShop.h"

#include "game/base/AppCodes.h"
#include "game/base/Assets.h"
#include "game/manager/AdMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/util/Layout.h"
#include "game/util/ScrollSprite.h"

namespace game {

namespace {

// Also the resting scale of the row buttons, so a release returns to this and not to 1.
constexpr float SCALE = 1.12F;
constexpr float PRESSED_SCALE = 1.05F;

} // namespace

PopShop::PopShop() {
    untouchable(addAt(*this, {15, 100}, Assets::getPopup().texture("popBgM0000")))->setScale(SCALE);
    untouchable(addAt(*this, {160, 78}, Assets::getPopup2().texture(localised("shopTitle"))));
    untouchable(addAt(*this, {52, 548}, Assets::getPopup2().texture("shopShelf0000")));
    _closeBtn = addAt<engine::Button>(*this, {420, 78}, Assets::getPopup().texture("xBtn0000"));
    _list = addAt<ScrollSprite>(*this, {52, 140});
}

void PopShop::init() {
    open();
    std::vector<std::shared_ptr<DisplayObject>> rows;
    // The video row closes the shop before the video starts; the offerwall rows leave it open.
    if (AdMgr::getInstance().hasVideoAd())
        rows.push_back(makeRow("sHeart0", [this] {
            close();
            AdMgr::getInstance().showVideoAd(VideoCallType::RandHeart);
        }));
    rows.push_back(makeRow("sGold1", [] { OfferwallMgr::getInstance().showGoldWall(); }));
    rows.push_back(makeRow("sHeart1", [] { OfferwallMgr::getInstance().showHeartWall(); }));
    rows.push_back(makeRow("sGold2", [] { OfferwallMgr::getInstance().openNas(AppCodes::getInstance().DEVICE_ID); }));
    // Three rows are added unconditionally, so there is a front one even without a video.
    rows.front()->setY(26); // Clear of the icing.
    _list->initData(rows, {.view = {0, 0, 375, 482}, .direction = ScrollSprite::COL});
    _list->init();

    _whileOpen.on(_closeBtn->triggered, [this] {
        close();
        playSound(SOUND_BTN_CLICK);
    });
    playSound(SOUND_POP_OPEN);
}

// The name selects two localised pictures: "sGold1" gives "sGold1Bg" for the row and "sGold1Btn"
// for its button.
std::shared_ptr<engine::DisplayObject> PopShop::makeRow(const std::string& name, std::function<void()> action) {
    const auto& atlas = Assets::getPopup2();
    auto row = std::make_shared<Sprite>();
    row->add<engine::Image>(atlas.texture(localised(name + "Bg")))->setScale(SCALE);
    auto* button = addCentred(*row, {310, 45}, atlas.texture(localised(name + "Btn")));
    button->setScale(SCALE);
    _whileOpen.on(button->touched, [button, action = std::move(action)](const engine::Touch& touch) {
        button->setScale(touch.ended() ? SCALE : PRESSED_SCALE);
        if (!touch.ended())
            return;
        // The button has its resting scale back by now, as the action may close the shop; nothing
        // after it touches the button.
        action();
        playSound(SOUND_BTN_CLICK);
    });
    return row;
}

void PopShop::close() {
    shrinkAway();
    _list->destroy();
    ConnectMgr::getInstance().getUpHeart();
    playSound(SOUND_POP_CLOSE);
}

} // namespace game
