#pragma once

#include "game/objects/ani/RigView.h"

namespace game {

/// The title's picture: Dorva on her cake under the logo in the player's language, and the sweets that then pop out
/// from behind the logo.
class TitleAni : public engine::Sprite {
public:
    TitleAni();

    void init();

private:
    RigView* _title2;
    RigView* _sparkles;
    RigView* _title;
    engine::Scope _scope;
};

} // namespace game
