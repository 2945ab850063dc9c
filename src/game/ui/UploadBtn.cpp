/*
 * Follows touches itself to allow one press per photo. `init1` resets it, `init2` starts
 * listening, and a completed press emits `triggered`. The visibility of `_numbers` doubles as the
 * record of whether the button is still available.
 */
#include "game/ui/UploadBtn.h"

#include "game/base/Assets.h"
#include "game/base/Text.h"
#include "game/manager/BoardMgr.h"
#include "game/objects/cookCommon/CustomNumObj.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

/// Each language has the available picture and then the used one.
const Texture& faceOf(bool available) {
    // For language 1 this gives frame 2 while available and frame 3 once used.
    return Assets::getAtlasDeco().texture(frameName("uploadBtn", 2 * static_cast<int>(lang()) + (available ? 0 : 1)));
}

} // namespace

UploadBtn::UploadBtn() : _face(add<Image>(faceOf(true))), _numbers(untouchable(add<Sprite>())) {
    const auto digits = Assets::getAtlasDeco().textures("numObjWS");
    _useNum = addAt<CustomNumObj>(*_numbers, {35, 96}, 2, digits);
    addAt<CustomNumObj>(*_numbers, {73, 96}, 2, digits)->setNum(BoardMgr::MAX_UPLOAD_NUM);
}

void UploadBtn::init1() {
    _useNum->setNum(BoardMgr::getInstance().leftUploadNum());
    setAvailable(true);
    // Clears a press that `hide` cut off before its touch ended.
    setPressed(false);
}

void UploadBtn::init2() {
    _touches.on(touched, [this](const Touch& touch) { onTouch(touch); });
}

void UploadBtn::onTouch(const Touch& touch) {
    if (touch.began()) {
        setPressed(true);
    } else if (touch.moved()) {
        // Sliding off cancels the press for good: `_pressed` is then false, and sliding back can't
        // set it.
        setPressed(_pressed && stageBounds().contains(touch.at));
    } else if (_pressed) {
        setPressed(false);
        if (!_numbers->visible())
            return;
        // Marked as used before the listeners run, so the press is spent whatever they do with it.
        setAvailable(false);
        triggered.emit();
    }
}

void UploadBtn::setPressed(bool pressed) {
    _pressed = pressed;
    setScale(pressed ? 0.95F : 1);
}

void UploadBtn::setAvailable(bool available) {
    _face->setTexture(faceOf(available));
    _numbers->setVisible(available);
}

} // namespace game
