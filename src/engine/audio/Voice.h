#pragma once

#include "engine/audio/Mixer.h"
#include "engine/core/Signal.h"

namespace engine {

/// A sound that is playing, shared by `Audio` and any scope that took it on. Cancelling it silences it.
struct Voice : Pending {
    Voice(Mixer& playedBy, VoiceId playedAs) : mixer(playedBy), id(playedAs) {}

    Mixer& mixer;
    VoiceId id;
    Signal<> completed;

private:
    void onCancel() override { mixer.stop(id); }
};

} // namespace engine
