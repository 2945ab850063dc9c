/*
 * Lets the player like one of two photos, then closes after a pause. `init` opens with placeholder
 * cards and requests the entries, `initData` fills the cards and only then makes them votable, and
 * `vote` shows the result. `_untilVoted` holds what may happen before a choice, `_whileOpen` the
 * steps after it.
 */
#include "game/ui/PopRandVote.h"

#include "engine/display/Clip.h"
#include "game/base/Assets.h"
#include "game/manager/DataMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/LikeButton.h"
#include "game/ui/VoteCard.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

struct CardPlaces {
    Point card;
    Point hearts;
};

// The hearts start at the like button: its place in `VoteCard`, {212, 240}, added to the card's
// own, as in 71 + 212 = 283 and 84 + 240 = 324. Moving a card means moving both points.
constexpr std::array<CardPlaces, 2> PLACES{{
    {.card = {71, 84}, .hearts = {283, 324}},
    {.card = {71, 386}, .hearts = {283, 626}},
}};

/// Where the heart of the "+1" ends its rise, in its picture.
constexpr Point PLUS_LANDING{45, 42};

} // namespace

PopRandVote::PopRandVote() {
    const auto& atlas = Assets::getPopup();
    addAt(*this, {36, 42}, atlas.texture("popBgTall0000"));
    for (std::size_t i = 0; i < _cards.size(); ++i)
        _cards[i] = addAt<VoteCard>(*this, PLACES[i].card);
    addCentred(*this, {240, 52}, atlas.texture(localised("dayKingTitle")));
    untouchable(addCentred(*this, {240, 399}, atlas.texture("vsMark0000")));
    _closeBtn = addCentred<Button>(*this, {430, 58}, atlas.texture("xBtn0000"));
    _plus = untouchable(add<Clip>(atlas.textures("randVotePlus"), 30.0F));
    _plus->setLoop(false);
}

void PopRandVote::init() {
    open();
    for (VoteCard* card : _cards)
        card->reset();
    _plus->stop();
    _plus->setVisible(false);

    _untilVoted.clear();
    _untilVoted.on(_closeBtn->triggered, [this] { hide(); });
    playSound(SOUND_PHOTO_OPEN);
    ConnectMgr::getInstance().getRandSelectData(
        _untilVoted, [this](const BoardData& upper, const BoardData& lower) { initData(upper, lower); });
}

void PopRandVote::initData(const BoardData& upper, const BoardData& lower) {
    _cards[0]->show(upper);
    _cards[1]->show(lower);
    for (std::size_t i = 0; i < _cards.size(); ++i)
        _untilVoted.on(_cards[i]->likeBtn().triggered, [this, i] { vote(i); });
}

void PopRandVote::vote(std::size_t card) {
    // Drops both like handlers and the close button's, so an opening takes one vote and the timer
    // below does the closing.
    _untilVoted.clear();
    // The like must be counted before `reveal`, which shows the number as it stands.
    _cards[card]->like();
    playSound(SOUND_LIKE);
    for (VoteCard* each : _cards)
        each->reveal();
    // It rises to stand just before the count, which it must not hide.
    const Rect plate = _cards[card]->countPlate();
    // `reveal` has already picked the plate's picture, which fixes its bounds. For a plate at x
    // 300 with its centre at y 130, the clip goes to (239, 88) and its heart lands at (284, 130).
    _plus->setPosition(Point{plate.x - 16, plate.centre().y} - PLUS_LANDING);
    _plus->setVisible(true);
    _plus->play();
    _whileOpen.on(_plus->completed, [this] { _plus->setVisible(false); });
    _whileOpen.after(3s, [this] { hide(); });

    if (DataMgr::getInstance().getLevel() < DataMgr::MAX_LEVEL)
        HeartMgr::getInstance().makeHeart(PLACES[card].hearts, HeartMgr::BOARD_RAND_VOTE_EXP);
}

void PopRandVote::hide() {
    _untilVoted.clear();
    playSound(SOUND_POP_CLOSE);
    shrinkAway({}, 0.3F);
}

} // namespace game
