#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/Bitmap.h"

namespace engine {
class Button;
}

namespace game {

class UploadBtn;

/// Shows the photo of a dish after a flash, and offers to save it, share it or enter it in the contest. Each of the
/// three pays hearts once for a photo. From `init` until it has closed, it takes every touch.
class PopPhoto : public engine::Sprite {
public:
    PopPhoto();

    /// Prepares for a new photo, with everything transparent so that the capture sees the scene alone.
    void init();
    void init2(engine::Bitmap photo);
    void destroy();

private:
    void dropFrame();
    void showButtons();
    void hide();
    void upload();

    engine::Quad* _flashMk;
    engine::Sprite* _photoFrame;
    engine::Image* _photoImage;
    engine::Sprite* _buttons;
    engine::Button* _backBtn;
    UploadBtn* _uploadBtn;
    engine::Button* _saveBtn;
    engine::Button* _shareBtn;
    engine::Bitmap _bmp;
    bool _saveHeartFlag = false;
    bool _shareHeartFlag = false;
    engine::Scope _scope;
};

} // namespace game
