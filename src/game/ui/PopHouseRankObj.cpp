#include "game/ui/PopHouseRankObj.h"

#include "engine/text/TextField.h"
#include "game/base/Assets.h"
#include "game/base/Text.h"
#include "game/net/Addresses.h"
#include "game/objects/NumObj.h"
#include "game/util/Layout.h"
#include "game/util/LoadImage.h"

namespace game {

using namespace engine;

PopHouseRankObj::PopHouseRankObj(const FriendData& kitchen, bool own) : _id(kitchen.id) {
    const auto& atlas = Assets::getPopup();
    add<Image>(atlas.texture(frameName("rankObj", own ? 1 : 0)));
    addRank(kitchen.idx);
    addAt<TextField>(*this, {163, 13}, Size{187, 24}, kitchen.nick,
                     localisedStyle({.size = 18, .colour = COCOA, .bold = true, .fit = Fit::Shrink}));
    addAt(*this, {166, 43}, atlas.texture(localised("houseObjTxt")));
    addAt<NumObj>(*this, {258, 48}, 6, NumObj::PYM)->setNum(kitchen.like);

    // The placeholder gives the thumbnail its size, so a picture of any other size cannot spill over the row.
    _thumb = addAt<LoadImage>(*this, {82, 6}, atlas.texture("rankThumb0000"), PicturePlace::Thumbnail);
    _thumb->setScale(0.8F);

    auto* tapSquare = addAt<Quad>(*this, {81, 4}, Size{80, 80});
    tapSquare->setAlpha(0);
    if (!own)
        onTap(_scope, *tapSquare, Axis::Vertical, [this, kitchen] { chosen.emit(kitchen); });
}

void PopHouseRankObj::showThumb() {
    _thumb->load(addresses::thumbnail(_id));
}

void PopHouseRankObj::releaseThumb() {
    _thumb->showPlaceholder();
}

void PopHouseRankObj::addRank(int rank) {
    const auto [digits, style] = rank < 100     ? std::pair{2, NumObj::PYB}
                                 : rank < 10000 ? std::pair{4, NumObj::PYM}
                                                : std::pair{6, NumObj::PYS};
    auto* number = add<NumObj>(digits, style, NumObj::CENTER);
    // Centred while every digit shows, so that the middle is that of the whole row of digits.
    number->setNum(888888);
    number->centreAt({43, 42});
    number->setNum(rank);
}

} // namespace game
