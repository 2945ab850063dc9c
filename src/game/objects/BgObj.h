#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"
#include "game/base/Cate.h"

namespace game {

/// The kitchen behind every screen: a wall, a floor, two tables and a carpet. It shows the player's own, another
/// player's or a preview, holds one wall and one floor picture at a time, and loads only what changes.
class BgObj : public engine::Sprite {
public:
    BgObj();

    /// Shows what the player has chosen.
    void initBg();
    void restoreBg() { initBg(); }
    void initBg(const PerHouseCate& items);
    /// An item that does not exist shows the category's default.
    void changeBg(HouseCate category, int item);

private:
    engine::Image* _wall;
    engine::Image* _floor;
    engine::Clip* _tableA;
    engine::Clip* _tableB;
    engine::Clip* _carpet;
};

} // namespace game
