/*
 * Presents one contest entry and holds its count back until told to show it. The calls go `reset`,
 * `show`, then `like` on the chosen card alone and `reveal` on both. `countPlate` measures the
 * picture that `reveal` has picked, so it comes last.
 */
#include "game/ui/VoteCard.h"

#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"
#include "game/base/Assets.h"
#include "game/base/Saturate.h"
#include "game/net/Addresses.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/LikeButton.h"
#include "game/objects/NumObj.h"
#include "game/util/Layout.h"
#include "game/util/LoadImage.h"

namespace game {

using namespace engine;

VoteCard::VoteCard() {
    const auto& atlas = Assets::getPopup();
    _photo = addAt<LoadImage>(*this, {7, 7}, atlas.texture("imgDefaultBg0000"), PicturePlace::Photo);
    _photo->setSize({324, 287});
    add<Image>(atlas.texture("photoMat0000"));
    _countBg = addAt<Clip>(*this, {194, 14}, atlas.textures("likeBg"));
    _count = addAt<NumObj>(*this, {243, 37}, 4, NumObj::PVM);
    // With the pivot at half height, the stretch in `reveal` grows equally up and down.
    _count->setPivot({0, _count->height() / 2});

    _caption = add<Sprite>();
    // Over the words of the stamp that every dish photo carries.
    addAt(*_caption, {51, 251}, atlas.texture("nickBg0000"));
    _nick = addAt<TextField>(*_caption, {56, 258}, Size{120, 22}, "",
                             localisedStyle({.size = 18, .colour = WHITE, .bold = true, .fit = Fit::Shrink}));
    _likeBtn = addAt<LikeButton>(*_caption, {212, 240}, atlas);
}

void VoteCard::reset() {
    _photo->showPlaceholder();
    // The like button is part of the caption and disappears with it.
    _caption->setVisible(false);
    _likeBtn->setUsed(false);
    _count->setVisible(false);
    _countBg->setCurrentFrame(0);
}

void VoteCard::show(const BoardData& entry) {
    _idx = entry.idx;
    _vote = entry.vote;
    _nick->setText(entry.nick);
    _caption->setVisible(true);
    _photo->load(addresses::contestPhoto(entry.filename));
}

void VoteCard::like() {
    ConnectMgr::getInstance().randVoteData(_idx);
    _likeBtn->setUsed(true);
    // `1LL` widens the sum, so a count at the top of `int` doesn't overflow before `saturated`
    // fits it to `_vote`. The count rises without waiting for an answer from the server.
    _vote = saturated(_vote + 1LL);
}

void VoteCard::reveal() {
    _count->setNum(_vote);
    _count->setVisible(true);
    // The plate grows with the number of digits: 57 takes frame 2, and 1000 or more takes frame 4.
    // Frame 0 is for the time before the reveal.
    _countBg->setCurrentFrame(_vote < 10 ? 1 : _vote < 100 ? 2 : _vote < 1000 ? 3 : 4);
    tweenTo(_stretching, *_count, 0.2s, {.scaleY = 1.5, .ease = Ease::CircOut});
    // The delay is the length of the first tween, so the two don't drive `scaleY` at once.
    tweenTo(_stretching, *_count, 0.3s, {.scaleY = 1, .delay = 0.2s, .ease = Ease::BackOut});
}

engine::Rect VoteCard::countPlate() const {
    // The plate is drawn at the right of its picture, which is as wide as the widest count.
    const engine::Rect plate = _countBg->matrix().apply(_countBg->texture().trimmed(_countBg->localBounds()));
    // Adding the position alone is enough only while the card is neither scaled nor rotated. A
    // plate at (214, 19) in a card at (71, 84) comes out at (285, 103).
    return {plate.x + x(), plate.y + y(), plate.width, plate.height};
}

} // namespace game
