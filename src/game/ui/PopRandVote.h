#pragma once

#include "game/objects/Popup.h"

#include <array>

namespace engine {
class Button;
class Clip;
} // namespace engine

namespace game {

class VoteCard;
struct BoardData;

/// The random vote: two contest photos of the server's choosing. Liking one reveals both counts, and the pop-up then
/// closes by itself.
class PopRandVote : public Popup {
public:
    PopRandVote();

    void init();

private:
    void initData(const BoardData& upper, const BoardData& lower);
    void vote(std::size_t card);
    void hide();

    std::array<VoteCard*, 2> _cards{};
    engine::Button* _closeBtn;
    engine::Clip* _plus;
    engine::Scope _untilVoted;
};

} // namespace game
