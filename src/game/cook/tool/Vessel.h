#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"

namespace game {

class BoilAni;
class CookServices;
class FogAni;

/// What every pot and pan on the range does alike: steam rises from it, what is in it boils with the sound of boiling
/// until the step ends, and its lid comes down and off. Each vessel keeps its own commands and answers them from here.
/// It is hidden until its step shows it.
class Vessel : public engine::Sprite {
public:
    /// Hides it, and ends the steam and whatever it was doing.
    void destroy();

protected:
    explicit Vessel(CookServices& cook);

    /// The steam, over what has been added so far.
    void addFog(engine::Point at);
    /// Starts the steam; it goes on rising while it rises.
    void fog();
    /// Starts the bubbles, and the boiling sound.
    void boil(BoilAni& bubbles);
    void boilingSound();
    /// `layer::CLOSE` drops the lid onto its place, `layer::OPEN` lifts it away.
    void cover(engine::Clip& lid, engine::Point at, float mode);

    CookServices& _cook;
    FogAni* _fogAni = nullptr;
    engine::Scope _scope;
};

} // namespace game
