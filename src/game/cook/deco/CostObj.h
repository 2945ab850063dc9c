#pragma once

#include "engine/display/Sprite.h"
#include "game/base/Assets.h"
#include "game/objects/cookCommon/CustomNumObj.h"
#include "game/util/Layout.h"

namespace game {

/// A price tag of up to three digits, about its own middle.
class CostObj : public engine::Sprite {
public:
    explicit CostObj(int price) {
        const engine::TextureAtlas& atlas = Assets::getAtlasDeco();
        addCentred(*this, {}, atlas.texture("costBg0000"));
        addAt<CustomNumObj>(*this, {-8, -9}, 3, atlas.textures("numObjYS"))->setNum(price);
    }
};

} // namespace game
