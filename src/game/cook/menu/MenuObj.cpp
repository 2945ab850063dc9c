/*
 * Builds the item hidden, for the picker to reveal. The pivot is the picture's middle, so the
 * position given by the grid is the item's centre and scaling grows it evenly.
 */
#include "game/cook/menu/MenuObj.h"

#include "game/base/Assets.h"
#include "game/base/Text.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

MenuObj::MenuObj(std::string_view pictures, std::string_view words, int idx) {
    const TextureAtlas& atlas = Assets::getAtlasCook();
    setPivot(add<Image>(atlas.texture(frameName(pictures, idx)))->bounds().centre());
    if (!words.empty())
        addAt(*this, {10, 10}, atlas.texture(localised(std::string(words) + std::to_string(idx))));
    _check = addCentred(*this, pivot(), atlas.texture("chk0000"));
    _check->setVisible(false);
    setVisible(false);
}

} // namespace game
