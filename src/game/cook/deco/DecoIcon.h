#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game {

/// One tile of the decoration scene, with its price or its lock, and its NEW badge and check mark.
class DecoIcon : public engine::Sprite {
public:
    /// An icon without a price is a made item, and has a lock instead.
    DecoIcon(int tab, int idx, int price);

    [[nodiscard]] int idx() const { return _idx; }
    [[nodiscard]] int num() const { return _price; }

    void setNew(bool isNew) { _newBadge->setVisible(isNew); }
    void setChk(bool checked) { _check->setVisible(checked); }
    /// A locked item is greyed.
    void setLock(bool locked);
    [[nodiscard]] bool isLock() const { return _greyed && _greyed->visible(); }

private:
    int _idx;
    int _price;
    engine::Image* _greyed = nullptr;
    engine::Image* _lockBadge = nullptr;
    engine::Image* _newBadge;
    engine::Image* _check;
};

} // namespace game
