/*
 * Turns taps on tiles into previews, offers and changes that last. A first tap on an item for sale
 * previews it, and a second tap on the same tile opens the offer, whose answers lead to
 * purchaseItem() or experienceItem(). Both record the item and then go through use(), as a tap on
 * an owned item does directly. _selectedItem is the tile being previewed, or null. Tiles are not
 * owned here, so the preview has to be dropped before its tile goes away.
 */
#include "game/screens/FittingRoom.h"

#include "game/base/Shell.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/BgObj.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/dorva/ItemObj.h"

namespace game {

void FittingRoom::selectItem(ItemObj& tile) {
    // A copy, because listeners to changed may refill the tile before setDorvaAni() reads the
    // item.
    const WardrobeItem item = tile.item();
    if (tile.locked()) {
        playSound(SOUND_UNSET);
        // A locked tile returns before anything is touched, so a running preview stays.
        return shell().showCustomPopup(CustomPopupId::Heart);
    }

    // Has to be compared before forgetPreview() resets the selection to null.
    const bool secondTap = &tile == _selectedItem;
    if (_selectedItem)
        AniMgr::getChar<CharAni>()->changeAllFashion();
    forgetPreview();

    if (item.index == WardrobeItem::NONE) {
        use(item);
        playSound(SOUND_UNSET);
    } else if (tile.own()) {
        use(item);
        playSound(SOUND_CLICK_BUYITEM);
        setDorvaAni(item);
    } else if (secondTap) {
        // The preview was dropped above, so it is put back to stay visible behind the offer.
        preview(tile);
        offer(item);
    } else {
        preview(tile);
        playSound(SOUND_BTN_CLICK);
        setDorvaAni(item);
    }
}

// Undoes the preview where it was shown, on the avatar or in the room. The item is read before
// forgetPreview() lets go of the tile.
void FittingRoom::unselectedItem() {
    if (!_selectedItem)
        return;
    if (_selectedItem->item().slot())
        AniMgr::getChar<CharAni>()->changeAllFashion();
    else
        _room.restoreBg();
    forgetPreview();
}

void FittingRoom::uploadLook(bool freshThumbnail) {
    const auto dorva = AniMgr::getChar<CharAni>();
    dorva->getCharThumb(freshThumbnail);
    ConnectMgr::getInstance().saveData(dorva->getCharThumbPng());
}

void FittingRoom::preview(ItemObj& tile) {
    _selectedItem = &tile;
    tile.setSelectBuy(true);
    show(tile.item(), false);
}

void FittingRoom::offer(const WardrobeItem& item) {
    // The answer to a video may come after the visit is over.
    const auto whileHere = [visit = weak_from_this(), item](void (FittingRoom::*answer)(const WardrobeItem&)) {
        return [=] {
            if (const auto room = visit.lock())
                ((*room).*answer)(item);
        };
    };
    shell().showMessage({.type = AdMgr::getInstance().hasVideoAd() ? PopMsgType::DorvaDecoAd : PopMsgType::DorvaDeco,
                         .number = item.price(),
                         .onYes = whileHere(&FittingRoom::purchaseItem),
                         .onVideo = whileHere(&FittingRoom::experienceItem)});
}

void FittingRoom::purchaseItem(const WardrobeItem& item) {
    if (item.slot())
        DataMgr::getInstance().buyCharItem(*item.slot(), item.index);
    else
        DataMgr::getInstance().buyHouseItem(*item.category(), item.index);
    // The purchase is recorded first, so that listeners to changed already find the item owned.
    // The upload follows use(), once the avatar wears it.
    use(item);
    playSound(SOUND_SET);
    uploadLook(false);
    setDorvaAni(item);
}

// Takes the same path as a purchase, but records the item as tried instead of owned.
void FittingRoom::experienceItem(const WardrobeItem& item) {
    if (item.slot())
        DataMgr::getInstance().buyCharTmp(*item.slot(), item.index);
    else
        DataMgr::getInstance().buyHouseTmp(*item.category(), item.index);
    use(item);
    uploadLook(false);
    setDorvaAni(item);
}

void FittingRoom::show(const WardrobeItem& item, bool store) {
    if (item.slot())
        AniMgr::getChar<CharAni>()->changeOneFashion(*item.slot(), item.index, store);
    else
        _room.changeBg(*item.category(), item.index);
}

void FittingRoom::use(const WardrobeItem& item) {
    forgetPreview();
    // The avatar has to change first, since returnSaveObj() below reads the outfit back from it.
    show(item, true);
    DataMgr& data = DataMgr::getInstance();
    if (item.slot()) {
        data.setDorvaObj(AniMgr::getChar<CharAni>()->returnSaveObj());
        data.saveLocal();
    } else {
        data.setHouseSetValue(*item.category(), item.index);
    }
    // Comes last, so that listeners read the new state from the player data.
    changed.emit();
}

void FittingRoom::forgetPreview() {
    if (_selectedItem)
        _selectedItem->setSelectBuy(false);
    _selectedItem = nullptr;
}

void FittingRoom::setDorvaAni(const WardrobeItem& item) {
    using enum FashionCate;
    // House items have no slot, and the avatar does not react to them.
    if (!item.slot())
        return;
    const FashionCate slot = *item.slot();
    const bool onHead = slot == CATE_CAP || slot == CATE_GLASS || slot == CATE_EAR;
    const auto take = onHead              ? CharAni::ANI_BUY_CAP
                      : slot == CATE_HAND ? CharAni::ANI_BUY_TOOL
                                          : CharAni::ANI_BUY_CLOTH;
    // The sound goes with the animation and is left out when playAni() reports false.
    if (AniMgr::getChar<CharAni>()->playAni(take))
        playSound(onHead ? SOUND_TASTE_GOOD1 : SOUND_TASTE_GOOD0);
}

} // namespace game
