/*
 * Composes the picture in two captures: the table is cut from the stage, scaled and given the
 * portrait, then shown with the title over it and captured again.
 */
#include "game/cook/meal/DishPhoto.h"

#include "game/base/Assets.h"
#include "game/base/Text.h"
#include "game/util/Layout.h"
#include "game/util/ZarnUtil.h"

namespace game {

using namespace engine;

Bitmap takeDishPhoto(Sprite& scene, const Bitmap& portrait) {
    constexpr int WIDTH = 400;
    constexpr int HEIGHT = 354;
    Bitmap table = ZarnUtil::StageCapture({15, 270, 450, 396}).scaled(WIDTH, HEIGHT);
    table.draw(portrait, 5, 5);

    // The second capture reads stage points from the print's own position, so the scene must lie
    // unshifted and unscaled on the stage.
    auto* print = addAt<Sprite>(scene, {40, 300});
    print->add<Image>(Texture::fromBitmap(std::move(table)));
    addAt(*print, {5, 300}, Assets::getAtlasDeco().texture(localised("titleS")));
    Bitmap photo = ZarnUtil::StageCapture({print->x(), print->y(), WIDTH, HEIGHT});
    print->removeFromParent();
    return photo;
}

} // namespace game
