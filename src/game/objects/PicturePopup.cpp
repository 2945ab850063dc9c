#include "game/objects/PicturePopup.h"

#include "engine/Runtime.h"
#include "game/util/Layout.h"

namespace game {

// The button stays on the stage whatever the picture's size, and even when no picture ever comes.
PicturePopup::PicturePopup(const engine::Texture& closePicture)
    : _img(add<engine::Image>(engine::Texture{})), _xBtn(addAt<engine::Button>(*this, {400, 175}, closePicture)) {}

void PicturePopup::showPicture(engine::Bitmap picture) {
    _img->setTexture(engine::Texture::fromBitmap(std::move(picture), "poster"));
    _img->centreAt(STAGE_CENTRE);
    const engine::Rect seen = _img->bounds().intersection({0, 0, engine::STAGE_SIZE.width, engine::STAGE_SIZE.height});
    _xBtn->setPosition(seen.right() - _xBtn->width(), seen.y);
}

} // namespace game
