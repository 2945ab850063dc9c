#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/base/BoardData.h"

namespace engine {
class Clip;
class TextField;
} // namespace engine

namespace game {

class LikeButton;
class LoadImage;
class NumObj;

/// One of the random vote's two photos, with its nickname, its like button and a count that stays a secret until the
/// player has chosen.
class VoteCard : public engine::Sprite {
public:
    VoteCard();

    [[nodiscard]] const LikeButton& likeBtn() const { return *_likeBtn; }

    /// Back to the placeholder, with nothing to press.
    void reset();
    void show(const BoardData& entry);
    /// Sends the like and counts it.
    void like();
    void reveal();
    /// The plate of the count, in the coordinates of the card's parent.
    [[nodiscard]] engine::Rect countPlate() const;

private:
    int _idx = 0;
    int _vote = 0;
    LoadImage* _photo;
    engine::Clip* _countBg;
    NumObj* _count;
    engine::Sprite* _caption;
    engine::TextField* _nick;
    LikeButton* _likeBtn;
    engine::Scope _stretching;
};

} // namespace game
