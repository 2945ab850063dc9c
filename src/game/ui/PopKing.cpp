/*
 * Builds the winner's panel afresh at each opening and takes it apart after the closing animation.
 * The loader fills the photo's place when the download arrives, and also holds the bitmap that the
 * camera button saves. The music is turned down while the panel is up, so hide() has to restore
 * it.
 */
#include "game/ui/PopKing.h"

#include "engine/text/TextField.h"
#include "game/base/Assets.h"
#include "game/base/BoardData.h"
#include "game/base/Text.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/Addresses.h"
#include "game/objects/LightBurst.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

void PopKing::init(const BoardData& winner) {
    open();
    // Clears whatever an earlier opening left, so that build() starts with an empty parent.
    dropParts();
    build(winner);
    SoundMgr::getInstance().musicVolume(0.3F);
    playSound(SOUND_WIN0);
    playSound(SOUND_WIN1);
}

void PopKing::build(const BoardData& winner) {
    const auto& atlas = Assets::getPopup();
    _parts->add<LightBurst>(2.3F)->setShining(true);
    addAt(*_parts, {5, 146}, atlas.texture("popBgWide0000"));
    auto* photo = addAt(*_parts, {40, 204}, atlas.texture("popInBg0000"));
    photo->setSize({400, 354});
    // The loader is given the picture it is to fill, so that picture must outlive it. The mat is
    // added afterwards and lies over the photo.
    _loader.emplace(addresses::contestPhoto(winner.filename), *photo);
    addAt(*_parts, {32, 196}, atlas.texture("photoMat0001"));
    addCentred(*_parts, {240, 160}, atlas.texture(localised("dayKingTitle")));
    addAt(*_parts, {356, 198}, atlas.texture("winMarkB0000"));

    addAt(*_parts, {40, 564}, atlas.texture("nickBgB0000"));
    addAt<TextField>(*_parts, {102, 576}, Size{223, 35}, winner.nick,
                     localisedStyle({.size = 26, .colour = WHITE, .bold = true, .fit = Fit::Shrink}));

    auto* cameraBtn = addCentred<Button>(*_parts, {398, 578}, atlas.texture(localised("cameraBtn")));
    auto* closeBtn = addCentred<Button>(*_parts, {446, 160}, atlas.texture("xBtn0000"));
    _whileOpen.on(cameraBtn->triggered, [this] { savePhoto(); });
    _whileOpen.on(closeBtn->triggered, [this] { hide(); });
}

void PopKing::savePhoto() const {
    // Until the photo has arrived there is nothing to save, and the button stays silent.
    if (const auto& photo = _loader->getBitData()) {
        SaveMgr::saveFileImage(*photo, SaveMgr::WINNER_PHOTO);
        playSound(SOUND_CAMERA);
    }
}

void PopKing::hide() {
    SoundMgr::getInstance().musicVolume(1);
    shrinkAway([this] { dropParts(); }, 0.3F);
    playSound(SOUND_BTN_CLICK);
}

// The loader goes before the picture that it was given.
void PopKing::dropParts() {
    _loader.reset();
    _parts->removeChildren();
}

} // namespace game
