/*
 * Builds one tile as a stack of pictures: a cost label if it has a price, otherwise a grey copy
 * and a lock badge, and last the two markers, which start hidden.
 */
#include "game/cook/deco/DecoIcon.h"

#include "game/base/Text.h"
#include "game/cook/deco/CostObj.h"

namespace game {

using namespace engine;

DecoIcon::DecoIcon(int tab, int idx, int price) : _idx(idx), _price(price) {
    const TextureAtlas& atlas = Assets::getAtlasDeco();
    const std::string pictures = "icon" + std::to_string(tab);
    add<Image>(atlas.texture(frameName(pictures, idx)));
    if (price > 0) {
        addAt<CostObj>(*this, {35, 79}, price);
    } else {
        _greyed = add<Image>(atlas.texture(frameName(pictures + "_B", idx)));
        _lockBadge = add<Image>(atlas.texture(localised("decoLock")));
    }
    _newBadge = untouchable(addAt(*this, {-6, -12}, atlas.texture("newTxt0000")));
    _check = untouchable(addAt(*this, {34, -8}, atlas.texture("chk0000")));
    setNew(false);
    setChk(false);
}

// Only for a tile built with a price of zero or less, since the others leave both of these layers
// null. The grey copy's visibility is itself the lock state that isLock reads back.
void DecoIcon::setLock(bool locked) {
    constexpr int FIRST_UNLOCKED_FRAME = 3;
    _greyed->setVisible(locked);
    _lockBadge->setTexture(Assets::getAtlasDeco().texture(localised("decoLock", locked ? 0 : FIRST_UNLOCKED_FRAME)));
}

} // namespace game
