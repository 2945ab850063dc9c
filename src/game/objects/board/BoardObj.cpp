/*
 * Builds a tile's parts once and refills them for each entry. init() starts from clear(), fills in
 * the texts, lets the list order and the entry's owner choose the buttons, and then listens for
 * taps. A like goes out through ConnectMgr and comes back to afterVote(). The tap listeners and
 * the pending vote share the scope _whileShown, so clearing it cuts a tile off from its former
 * entry.
 */
#include "game/objects/board/BoardObj.h"

#include "engine/text/TextField.h"
#include "game/base/AppCodes.h"
#include "game/base/Assets.h"
#include "game/base/Saturate.h"
#include "game/base/Shell.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/Addresses.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/LikeButton.h"
#include "game/util/Layout.h"
#include "game/util/LoadImage.h"

namespace game {

using namespace engine;

namespace {

constexpr Text NICK_LINE{.ko = "닉네임: {}", .en = "NICK: {}", .ja = "ニックネーム: {}"};
constexpr Text LIKES_LINE{.ko = "좋아요: {}", .en = "LIKE: {}", .ja = "いいね: {}"};
constexpr Point BUTTON_PLACE{322, 372};

TextStyle caption(HAlign align, Colour colour) {
    return {.size = 19, .colour = colour, .bold = true, .hAlign = align, .fit = Fit::Shrink};
}

bool isOwn(const BoardData& entry) {
    return entry.id == AppCodes::getInstance().DEVICE_ID;
}

// An entry can be liked in the time and vote orders, unless this device posted it. Elsewhere
// VOTE_NONE hides the button.
VoteState voteStateOf(const BoardData& entry, BoardOrder order) {
    if ((order != BoardOrder::ORDER_TIME && order != BoardOrder::ORDER_VOTE) || isOwn(entry))
        return VoteState::VOTE_NONE;
    return BoardMgr::getInstance().findVote(entry.idx) ? VoteState::VOTE_DONE : VoteState::VOTE_READY;
}

} // namespace

BoardObj::BoardObj() {
    const auto& atlas = Assets::getBoard();
    add<Image>(atlas.texture("cBoardBg0000"));
    _photo = addAt<LoadImage>(*this, {56, 50}, atlas.texture("defaultImg0000"), PicturePlace::Photo);
    addAt(*this, {48, 42}, atlas.texture("photoMat0000"));
    _winMark = addAt(*this, {348, 40}, atlas.texture("winMarkB0000"));
    _date = addAt<TextField>(*this, {56, 19}, Size{130, 24}, "", caption(HAlign::Left, Colour::rgb(0x9E5E30)));
    _likes = addAt<TextField>(*this, {284, 19}, Size{114, 24}, "", localisedStyle(caption(HAlign::Right, COCOA), 17));
    _nick = addAt<TextField>(*this, {84, 388}, Size{216, 26}, "", localisedStyle(caption(HAlign::Centre, BUTTER), 17));
    _likeBtn = addAt<LikeButton>(*this, BUTTON_PLACE, atlas);
    // Both buttons stand on the same spot. They never show together, because ORDER_MY_DB, which
    // shows this one, gives VOTE_NONE.
    _remBtn = addAt<Button>(*this, BUTTON_PLACE, atlas.texture(localised("remBtn")));
    clear();
}

void BoardObj::init(const BoardData& entry, BoardOrder order) {
    // Must come first: it drops the listeners of the previous entry, which would otherwise pile up
    // with each refill.
    clear();
    _data = entry;
    _date->setText(entry.regdt);
    _nick->setText(NICK_LINE.with(entry.nick));
    _likes->setText(LIKES_LINE.with(entry.vote));
    setVoteState(voteStateOf(entry, order));
    _remBtn->setVisible(order == BoardOrder::ORDER_MY_DB);
    _winMark->setVisible(order == BoardOrder::ORDER_WIN);
    // A local entry's file name is loaded as it stands; any other is turned into an address first.
    _photo->load(order == BoardOrder::ORDER_MY_LOCAL ? entry.filename : addresses::contestPhoto(entry.filename));

    _whileShown.on(_likeBtn->triggered, [this] { like(); });
    _whileShown.on(_remBtn->triggered, [this] { askToRemove(); });
    setVisible(true);
}

void BoardObj::clear() {
    _whileShown.clear();
    _photo->showPlaceholder();
    setVisible(false);
}

void BoardObj::setVoteState(VoteState state) {
    _voteType = state;
    _likeBtn->setVisible(state != VoteState::VOTE_NONE);
    _likeBtn->setUsed(state == VoteState::VOTE_DONE);
}

void BoardObj::like() {
    // A used button stays visible, so a tap on it has to be turned away here.
    if (_voteType != VoteState::VOTE_READY)
        return;
    playSound(SOUND_LIKE);
    if (DataMgr::getInstance().getLevel() < DataMgr::MAX_LEVEL)
        HeartMgr::getInstance().makeHeart(toStage(BUTTON_PLACE), HeartMgr::BOARD_VOTE_EXP, HeartMgr::ONE_EACH,
                                          HeartMgr::BOARD_VOTE_PROB);
    ConnectMgr::getInstance().voteData(_data.idx, _whileShown, [this](bool taken) { afterVote(taken); });
}

void BoardObj::afterVote(bool taken) {
    // Adding 1LL widens the sum, so that a count at the top of int cannot overflow before
    // saturated() sees it. The stored entry keeps its old count.
    if (taken)
        _likes->setText(LIKES_LINE.with(saturated(_data.vote + 1LL)));
    // The button becomes used even when the vote was not taken; just the count differs.
    setVoteState(VoteState::VOTE_DONE);
}

void BoardObj::askToRemove() const {
    if (isOwn(_data))
        shell().showMessage({.type = PopMsgType::ContestRemove, .number = _data.idx});
}

} // namespace game
