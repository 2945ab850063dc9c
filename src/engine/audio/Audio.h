#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundChannel.h"
#include "engine/core/Scope.h"

namespace engine {

/// Plays sounds through a mixer, as many at once as are asked for, and tells of those that have ended in the
/// arrivals of the next tick.
class Audio {
public:
    explicit Audio(Mixer& mixer);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    /// Throws, naming the file, when it is missing or damaged.
    SoundId load(const std::string& file) { return _mixer.load(file); }
    /// The sound must not be playing.
    void unload(SoundId sound) { _mixer.unload(sound); }
    SoundChannel play(SoundId sound, const Playback& playback = {});
    void stopAll();
    /// Whether somebody waits to hear that a sound has ended. Nobody else needs the ticks that tell it.
    [[nodiscard]] bool awaited() const;

private:
    void reportEnded();

    Mixer& _mixer;
    std::vector<std::shared_ptr<Voice>> _voices;
    std::uint64_t _endingsSeen = 0;
    Scope _scope;
};

} // namespace engine
