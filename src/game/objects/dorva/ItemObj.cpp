/*
 * Draws a wardrobe tile from two sources: the item it was given, and what DataMgr and the avatar
 * say about that item. setItem() changes the picture and price and then calls refresh(), which
 * picks the marks. When the player data changes, refresh() alone is enough. The preview bubble is
 * separate state, switched by setSelectBuy() and reset whenever the tile is refilled.
 */
#include "game/objects/dorva/ItemObj.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/base/Text.h"
#include "game/manager/AniMgr.h"
#include "game/manager/DataMgr.h"
#include "game/objects/NumObj.h"
#include "game/objects/ani/CharAni.h"
#include "game/util/Layout.h"

namespace game {

namespace {

constexpr engine::Point PICTURE{46, 45};
constexpr engine::Point PLATE{46, 103};

} // namespace

ItemObj::ItemObj() {
    const auto& atlas = Assets::getDorva();
    _background = add<engine::Clip>(atlas.textures("itemBg"));
    // All parts but the background share this parent, so refresh() can hide them together, and
    // taps pass them by.
    Sprite& parts = *untouchable(add<Sprite>());
    _priceBg = addCentred<engine::Clip>(parts, PLATE, atlas.textures("priceBg"));
    _picture = addCentred(parts, PICTURE, atlas.texture("itemImg0000"));
    _lock = addCentred(parts, PICTURE, atlas.texture("itemMk0000"));
    _price = addAt<NumObj>(parts, {31, 93}, 4, NumObj::JYM, NumObj::CENTER);
    _ownedMark = addCentred(parts, PLATE, atlas.texture(localised("buyMark")));
    _buyBubble = addCentred(parts, {46, 18}, atlas.texture(localised("buyBtn")));
    _trialMark = addCentred(parts, PLATE, atlas.texture(localised("exMark")));
    _check = addCentred(parts, {70, 68}, atlas.texture("chkMark0000"));
}

void ItemObj::setItem(const WardrobeItem& item) {
    _item = item;
    if (item.index != WardrobeItem::NONE) {
        const char* sequence = item.slot() ? "itemImg" : "houseItemImg";
        _picture->setTexture(Assets::getDorva().texture(frameName(sequence, item.pictureFrame())));
        _price->setNum(item.price());
    }
    setSelectBuy(false);
    // Remembers whether the trial was already there at filling time, which refresh() needs for the
    // price. The entry that empties a slot is never looked up.
    _triedWhenFilled = item.index != WardrobeItem::NONE && tried();
    refresh();
}

// An item with a slot is clothing; one without is looked up by its house category, which must then
// be present.
bool ItemObj::own() const {
    const DataMgr& data = DataMgr::getInstance();
    return _item.slot() ? data.getBuyCharItem(*_item.slot(), _item.index)
                        : data.getBuyHouseItem(*_item.category(), _item.index);
}

bool ItemObj::tried() const {
    const DataMgr& data = DataMgr::getInstance();
    return _item.slot() ? data.getBuyCharTmp(*_item.slot(), _item.index)
                        : data.getBuyHouseTmp(*_item.category(), _item.index);
}

// Ownership outweighs level: at level 5, an item of level 8 is locked unless it is already owned.
bool ItemObj::locked() const {
    return _item.level() > DataMgr::getInstance().getLevel() && !own();
}

bool ItemObj::inUse() const {
    return _item.index == (_item.slot() ? AniMgr::getChar<CharAni>()->getCateFashion(*_item.slot())
                                        : DataMgr::getInstance().getHouseSetValue(*_item.category()));
}

void ItemObj::refresh() {
    const bool none = _item.index == WardrobeItem::NONE;
    _background->setCurrentFrame(none ? 1 : 0);
    // The picture's parent is the group of all parts, so the emptying entry shows its background
    // alone.
    _picture->parent()->setVisible(!none);
    if (none)
        return;

    // Owned comes before locked, and locked before tried, so at most one of the three marks shows.
    const bool onTrial = !own() && !locked() && tried();
    _ownedMark->setVisible(own());
    _trialMark->setVisible(onTrial);
    _lock->setVisible(locked());
    _priceBg->setVisible(!own() && !onTrial);
    // While locked, the plate's frame number is the level the item asks for; frame 0 is the plain
    // plate for a price.
    _priceBg->setCurrentFrame(locked() ? _item.level() : 0);
    // A tile filled anew keeps the price of a tried item under the mark; a trial just taken covers it.
    _price->setVisible(!own() && !locked() && (!onTrial || _triedWhenFilled));
    _check->setVisible(inUse());
}

void ItemObj::setSelectBuy(bool on) {
    // Stops a pop that is still running. It may have left the bubble at part size, hence the scale
    // of 1 below.
    _scope.clear();
    _buyBubble->setVisible(on);
    _buyBubble->setScale(1);
    if (on)
        engine::tweenFrom(_scope, *_buyBubble, 0.2s, {.scale = 0.5, .ease = engine::Ease::BackOut});
}

} // namespace game
