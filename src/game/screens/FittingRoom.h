#pragma once

#include "engine/core/Signal.h"
#include "game/custom/WardrobeItem.h"

namespace game {

class BgObj;
class ItemObj;

/// What a tap on a wardrobe tile leads to, for one visit: a preview on the avatar or in the room, the offer to buy,
/// and wearing, buying and trying, each of which is saved at once.
class FittingRoom : public std::enable_shared_from_this<FittingRoom> {
public:
    explicit FittingRoom(BgObj& room) : _room(room) {}

    /// What is owned, tried or in use may have changed.
    engine::Signal<> changed;

    void selectItem(ItemObj& tile);
    /// Drops the preview.
    void unselectedItem();

    /// Sends the look to the server, with a new thumbnail or with the one that the avatar holds.
    static void uploadLook(bool freshThumbnail);

private:
    void preview(ItemObj& tile);
    void offer(const WardrobeItem& item);
    void purchaseItem(const WardrobeItem& item);
    void experienceItem(const WardrobeItem& item);
    void show(const WardrobeItem& item, bool store);
    void use(const WardrobeItem& item);
    void forgetPreview();
    static void setDorvaAni(const WardrobeItem& item);

    BgObj& _room;
    ItemObj* _selectedItem = nullptr;
};

} // namespace game
