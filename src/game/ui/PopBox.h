#pragma once

#include "game/objects/Popup.h"

namespace engine {
class Button;
class Clip;
} // namespace engine

namespace game {

class LikeButton;

/// The visit to a kitchen, as its gift box sees it.
class KitchenVisit {
public:
    virtual ~KitchenVisit() = default;

    /// Whether the like can still be given.
    [[nodiscard]] virtual bool likeFlag() const = 0;
    /// Gives it if it can, with hearts that fly from a place, and tells whether it did.
    virtual bool actLike(engine::Point from) = 0;
    virtual void nextRandFriend() = 0;
};

/// The opened gift box of a kitchen. It draws a prize of gold and pays it, and offers the visit's like and the way to
/// the next kitchen.
class PopBox : public Popup {
public:
    explicit PopBox(KitchenVisit& visit);

    void init();
    void chkHide() { closeAtOnce(); }

    /// The prize that a draw from [0, 1) wins, counted from the largest; none for an empty box.
    [[nodiscard]] static std::optional<int> prizeFor(double draw);

private:
    void getItem();

    KitchenVisit& _visit;
    engine::Clip* _prize;
    engine::Button* _closeBtn;
    LikeButton* _likeBtn;
    engine::Button* _nextBtn;
};

} // namespace game
