#pragma once

#include "engine/display/Button.h"
#include "engine/render/Bitmap.h"
#include "game/objects/Popup.h"

namespace game {

/// A pop-up that is one picture from the server, with a close button at the picture's top right corner.
class PicturePopup : public Popup {
protected:
    explicit PicturePopup(const engine::Texture& closePicture);

    void showPicture(engine::Bitmap picture);

    engine::Image* _img;
    engine::Button* _xBtn;
};

} // namespace game
