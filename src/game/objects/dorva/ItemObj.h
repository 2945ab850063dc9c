#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"
#include "game/custom/WardrobeItem.h"

namespace game {

class NumObj;

/// One tile of the wardrobe's strip. It shows an item, or the entry that empties a slot, and reads from the player
/// data whether that item is owned, tried, for sale or locked, and whether it is the one in use.
class ItemObj : public engine::Sprite {
public:
    ItemObj();

    void setItem(const WardrobeItem& item);
    [[nodiscard]] const WardrobeItem& item() const { return _item; }
    [[nodiscard]] bool own() const;
    [[nodiscard]] bool locked() const;

    /// Shows what the player data now says of the item.
    void refresh();
    /// The bubble of the item that is being previewed.
    void setSelectBuy(bool on);

private:
    [[nodiscard]] bool tried() const;
    [[nodiscard]] bool inUse() const;

    WardrobeItem _item;
    engine::Clip* _background;
    engine::Clip* _priceBg;
    engine::Image* _picture;
    engine::Image* _lock;
    NumObj* _price;
    engine::Image* _ownedMark;
    engine::Image* _buyBubble;
    engine::Image* _trialMark;
    engine::Image* _check;
    engine::Scope _scope;
    bool _triedWhenFilled = false;
};

} // namespace game
