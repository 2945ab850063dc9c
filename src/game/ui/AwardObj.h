#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/base/NewGameData.h"

namespace engine {
class Clip;
}

namespace game {

/// One cell of the awards: a game of the family with its title, icon and the level reached there, grey while it has
/// never been played. A cell without a game only fills its row.
class AwardObj : public engine::Sprite {
public:
    AwardObj();
    explicit AwardObj(const NewGameData& game);

    [[nodiscard]] const std::optional<NewGameData>& getData() const { return _game; }
    [[nodiscard]] bool isThisGame() const;
    [[nodiscard]] bool played() const { return isThisGame() || (_game && _game->lv); }
    void updateHeart(int level);

private:
    void loadIcon();

    std::optional<NewGameData> _game;
    engine::Clip* _meter = nullptr;
    engine::Scope _loading;
};

} // namespace game
