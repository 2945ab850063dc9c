#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/base/BoardData.h"

namespace engine {
class Button;
class Image;
class TextField;
} // namespace engine

namespace game {

class LikeButton;
class LoadImage;

/// One entry of the contest board: its photo, date, nickname and likes, and a button to like or to remove it. The
/// board has ten and hands each a new entry with every page.
class BoardObj : public engine::Sprite {
public:
    BoardObj();

    /// The order that the entry was listed in decides the buttons, the winner's mark and where the photo lies.
    void init(const BoardData& entry, BoardOrder order);
    /// Hides the tile, and drops its photo and whatever it still waits for.
    void clear();

private:
    void setVoteState(VoteState state);
    void like();
    void afterVote(bool taken);
    void askToRemove() const;

    BoardData _data;
    VoteState _voteType = VoteState::VOTE_NONE;
    LoadImage* _photo;
    engine::Image* _winMark;
    engine::TextField* _date;
    engine::TextField* _nick;
    engine::TextField* _likes;
    LikeButton* _likeBtn;
    engine::Button* _remBtn;
    engine::Scope _whileShown;
};

} // namespace game
