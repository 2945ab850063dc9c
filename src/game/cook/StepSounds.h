#pragma once

#include "engine/audio/SoundChannel.h"
#include "engine/core/Scope.h"
#include "game/base/Effect.h"

#include <optional>
#include <vector>

namespace game {

/// The sounds that last while some work does: running water, pouring, stirring. One of them is the current one, and
/// asking for it again does not restart it, so a gesture may ask at every move.
class StepSounds {
public:
    void play(Effect effect, int loops);
    void stopLatest();
    void stopAll();

private:
    std::optional<Effect> _current;
    std::vector<engine::SoundChannel> _channels;
    engine::Scope _completions;
};

} // namespace game
