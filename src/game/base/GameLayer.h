#pragma once

namespace game {

/// The game's whole layer, as what lies above it sees it. `Main` implements it.
class GameLayer {
public:
    virtual ~GameLayer() = default;

    virtual void setVisibleGame(bool visible) = 0;
    virtual void touchableGame(bool on) = 0;
};

} // namespace game
