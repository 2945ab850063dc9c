/*
 * Lists kitchens by rank, with the player's own as the first row, and leads to the one that is
 * tapped. The first opening with init() builds the rows, and later ones reuse them whatever
 * ranking they are given. Both ways out stop the list and release the thumbnails, which the next
 * opening loads again.
 */
#include "game/ui/PopHouseRank.h"

#include "game/base/AppCodes.h"
#include "game/base/Assets.h"
#include "game/base/Shell.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FriendMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/PopHouseRankObj.h"
#include "game/util/Layout.h"
#include "game/util/ScrollSprite.h"

namespace game {

using namespace engine;

namespace {

// The ranking row takes its rank from idx, so the player's rank goes there.
FriendData ownKitchen() {
    const FriendMgr& friends = FriendMgr::getInstance();
    return {.idx = friends.getMyRank(),
            .id = AppCodes::getInstance().DEVICE_ID,
            .nick = DataMgr::getInstance().getNick(),
            .like = friends.getMyLike()};
}

} // namespace

PopHouseRank::PopHouseRank() {
    const auto& atlas = Assets::getPopup();
    addAt(*this, {15, 86}, atlas.texture("popBgM0000"))->setScale(1.12F);
    addAt(*this, {47, 151}, atlas.texture("popInBg0000"))->setSize({386, 487});
    _list = addAt<ScrollSprite>(*this, {61, 164});
    addCentred(*this, {240, 116}, atlas.texture(localised("houseTitle")));
    _closeBtn = addCentred<Button>(*this, {440, 108}, atlas.texture("xBtn0000"));
}

void PopHouseRank::init(const std::vector<FriendData>& ranking) {
    open();
    if (_rows.empty())
        fillRows(ranking);
    _list->init();
    for (PopHouseRankObj* row : _rows) {
        row->showThumb();
        // The row passes on its own copy of the kitchen, which lives as long as the row.
        _whileOpen.on(row->chosen, [this](const FriendData& kitchen) { visit(kitchen); });
    }
    _whileOpen.on(_closeBtn->triggered, [this] {
        playSound(SOUND_BTN_CLICK);
        _list->destroy();
        // The thumbnails go only after the shrinking, or the rows would show placeholders on the
        // way out.
        shrinkAway([this] { releaseThumbs(); });
    });
}

// Kitchens ranked below RANK_MAX are left out. The plain pointers in _rows rely on the list to
// keep the rows alive.
void PopHouseRank::fillRows(const std::vector<FriendData>& ranking) {
    std::vector<std::shared_ptr<DisplayObject>> items;
    const auto addRow = [&](const FriendData& kitchen, bool own) {
        const auto row = std::make_shared<PopHouseRankObj>(kitchen, own);
        _rows.push_back(row.get());
        items.push_back(row);
    };
    addRow(ownKitchen(), true);
    for (const FriendData& kitchen : ranking)
        if (kitchen.idx <= FriendMgr::RANK_MAX)
            addRow(kitchen, false);

    constexpr Rect WINDOW{0, 0, 385, 460};
    _list->initData(items, {.view = WINDOW, .direction = ScrollSprite::COL, .realVisible = WINDOW});
}

// Closes without the shrinking, so the thumbnails can be released at once, before the screen moves
// to the friend's kitchen.
void PopHouseRank::visit(const FriendData& kitchen) {
    _list->destroy();
    closeAtOnce();
    releaseThumbs();
    shell().visitFriend(kitchen, true);
}

void PopHouseRank::releaseThumbs() {
    // Fifty pictures would otherwise stay in memory for the rest of the run.
    for (PopHouseRankObj* row : _rows)
        row->releaseThumb();
}

} // namespace game
