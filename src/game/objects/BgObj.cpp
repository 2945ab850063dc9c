/*
 * Builds a room from two single pictures and three clips and furnishes it by category. Wall and
 * floor start with empty textures and fetch one by name when it changes, while tables and carpet
 * already hold their frames and just switch. Both `initBg` forms end in `changeBg` for each part
 * and then reveal the room.
 */
#include "game/objects/BgObj.h"

#include "engine/Runtime.h"
#include "game/base/Assets.h"
#include "game/custom/InGameConst.h"
#include "game/manager/DataMgr.h"
#include "game/util/Layout.h"

namespace game {

using engine::Clip;

namespace {

// Picture names count from 1, so item 0 of the walls is "Wall1". A picture already shown is not
// created again.
void showSingle(engine::Image& image, const std::string& family, int item) {
    if (const std::string name = family + std::to_string(item + 1); image.texture().name() != name)
        image.setTexture(Assets::create(name));
}

} // namespace

BgObj::BgObj() : _wall(add<engine::Image>(engine::Texture{})), _floor(add<engine::Image>(engine::Texture{})) {
    const auto& atlas = Assets::getAtlasBg();
    _tableA = addAt<Clip>(*this, {0, 142}, atlas.textures("tableA"));
    _tableB = add<Clip>(atlas.textures("tableB"));
    _tableB->setPosition(engine::STAGE_SIZE.width - _tableB->width(), 175);
    _carpet = addAt<Clip>(*this, {5, 365}, atlas.textures("carpet"));
    // The title screen hides the room, so it is not drawn before somebody furnishes it.
    setVisible(false);
}

void BgObj::initBg() {
    initBg(DataMgr::getInstance().getHouseSetValueArr());
}

void BgObj::initBg(const PerHouseCate& items) {
    for (const HouseCate category :
         {HouseCate::CATE_WALL, HouseCate::CATE_FLOOR, HouseCate::CATE_TABLE, HouseCate::CATE_CARPET})
        changeBg(category, items[category]);
    setVisible(true);
}

void BgObj::changeBg(HouseCate category, int item) {
    if (item < 0 || item >= InGameConst::CATE_MAX_HOUSE_ARR[category])
        item = InGameConst::DEFAULT_HOUSE_ITEM[category];

    switch (category) {
    case HouseCate::CATE_WALL: return showSingle(*_wall, "Wall", item);
    case HouseCate::CATE_FLOOR:
        showSingle(*_floor, "Floor", item);
        // Comes after the texture change, because the new picture's height decides where its top
        // must lie to reach the stage's bottom edge.
        return _floor->setY(engine::STAGE_SIZE.height - _floor->height());
    case HouseCate::CATE_TABLE: _tableA->setCurrentFrame(item); return _tableB->setCurrentFrame(item);
    case HouseCate::CATE_CARPET: return _carpet->setCurrentFrame(item);
    }
}

} // namespace game
