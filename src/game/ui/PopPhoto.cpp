/*
 * Takes a photo through a timed sequence: flash, falling frame, then buttons. `init` comes before
 * the capture and `init2` after it with the bitmap; `hide` plays the way out and ends in
 * `destroy`. Timers, tweens and button handlers share `_scope`, so clearing it stops whatever
 * stage is running. The bitmap stays in `_bmp`, because saving, sharing and uploading all read it
 * later.
 */
#include "game/ui/PopPhoto.h"

#include "engine/Runtime.h"
#include "engine/display/Button.h"
#include "engine/motion/Tween.h"
#include "engine/render/Codec.h"
#include "game/base/Assets.h"
#include "game/base/Shell.h"
#include "game/base/Text.h"
#include "game/manager/AdMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/UploadBtn.h"
#include "game/util/Layout.h"

#include <utility>

namespace game {

using namespace engine;

namespace {

// The flag is cleared before the hearts are made, so a second press finds false and pays nothing
// until `init` sets it again.
void payOnce(bool& owed, int hearts) {
    if (std::exchange(owed, false))
        HeartMgr::getInstance().makeHeart(HeartMgr::CENTRE, hearts);
}

} // namespace

PopPhoto::PopPhoto() : _flashMk(add<Quad>(STAGE_SIZE)), _photoFrame(add<Sprite>()), _buttons(add<Sprite>()) {
    const TextureAtlas& atlas = Assets::getAtlasDeco();
    _photoFrame->add<Image>(atlas.texture("photoFrame0000"));
    _photoFrame->centrePivot();
    _photoImage = addAt(*_photoFrame, {27, 27}, Texture{});

    _backBtn = addCentred<Button>(*_buttons, {446, 114}, atlas.texture("xBtn0000"));
    _uploadBtn = addCentred<UploadBtn>(*_buttons, {96, 621});
    _saveBtn = addCentred<Button>(*_buttons, {240, 610}, atlas.texture(localised("saveBtn")));
    _shareBtn = addCentred<Button>(*_buttons, {384, 610}, atlas.texture(localised("shareBtn")));
    setVisible(false);
}

void PopPhoto::init() {
    setVisible(true);
    for (const auto& part : children())
        part->setAlpha(0);
    _flashMk->setColour(WHITE);
    _photoFrame->setRotation(0);
    _saveHeartFlag = _shareHeartFlag = true;
    _uploadBtn->init1();
}

void PopPhoto::init2(Bitmap photo) {
    _bmp = std::move(photo);
    _photoImage->setTexture(Texture::fromBitmap(_bmp));
    _flashMk->setAlpha(1);
    playSound(SOUND_CAMERA);
    // The white fades from 0.3 s to 0.8 s, just when `dropFrame` turns it black. The frame settles
    // at 1.3 s, and the buttons follow at 1.5 s.
    tweenTo(_scope, *_flashMk, 0.5s, {.alpha = 0.1F, .delay = 0.3s, .ease = Ease::CircOut});
    _scope.after(0.8s, [this] { dropFrame(); });
    _scope.after(1.5s, [this] { showButtons(); });
}

void PopPhoto::destroy() {
    setVisible(false);
    _scope.clear();
    _uploadBtn->hide();
}

void PopPhoto::dropFrame() {
    _flashMk->setColour(BLACK);
    tweenTo(_scope, *_flashMk, 0.3s, {.alpha = 0.6F});
    _photoFrame->setPosition(240, 220);
    _photoFrame->setScale(1.2F);
    tweenTo(_scope, *_photoFrame, 0.5s, {.y = 320, .scale = 1, .alpha = 1, .ease = Ease::BounceOut});
    playSound(SOUND_PHOTO_OPEN);
}

void PopPhoto::showButtons() {
    tweenTo(_scope, *_buttons, 0.3s, {.alpha = 1});
    // Handlers are added only now, so presses during the animation do nothing.
    _scope.on(_backBtn->triggered, [this] { hide(); });
    _scope.on(_saveBtn->triggered, [this] {
        playSound(SOUND_SAVE);
        payOnce(_saveHeartFlag, HeartMgr::PHOTO_SAVE_HEART);
        SaveMgr::saveFileImage(_bmp, SaveMgr::DISH_PHOTO);
    });
    _scope.on(_shareBtn->triggered, [this] {
        playSound(SOUND_SAVE);
        payOnce(_shareHeartFlag, HeartMgr::PHOTO_SHARE_HEART);
        SaveMgr::shareImage(_bmp, SaveMgr::DISH_PHOTO);
    });
    _scope.on(_uploadBtn->triggered, [this] { upload(); });
    _uploadBtn->init2();
}

void PopPhoto::hide() {
    playSound(SOUND_BTN_CLICK);
    // Removes the button handlers, so a second press can't start the exit again. It must come
    // before the tweens below, which use the same scope.
    _scope.clear();
    _uploadBtn->hide();
    tweenTo(_scope, *_buttons, 0.3s, {.alpha = 0});
    AdMgr::getInstance().showFullBanner();
    tweenTo(_scope, *_photoFrame, 0.4s, {.y = 700, .rotation = 0.5F, .ease = Ease::CircIn});
    playSound(SOUND_PHOTO_CLOSE);
    // This tween ends last, at 0.2 + 0.3 = 0.5 s against 0.4 s for the frame, so `destroy` cuts
    // neither short.
    tweenTo(_scope, *_flashMk, 0.3s, {.alpha = 0, .delay = 0.2s, .onComplete = [this] { destroy(); }});
}

void PopPhoto::upload() {
    // At the day's limit there is neither an upload nor a reward. No flag like those for saving
    // and sharing is needed, as `UploadBtn` triggers once per `init1`.
    if (BoardMgr::getInstance().leftUploadNum() <= 0) {
        shell().showMessage({.type = PopMsgType::ContestUploadMax});
        return;
    }
    ConnectMgr::getInstance().uploadData("img", encodeJpeg(_bmp, SaveMgr::JPEG_QUALITY));
    HeartMgr::getInstance().makeHeart(HeartMgr::CENTRE, HeartMgr::CONTEST_UPLOAD);
}

} // namespace game
