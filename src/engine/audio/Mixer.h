#pragma once

#include "engine/core/Time.h"

#include <cstdint>
#include <string>

namespace engine {

/// A sound that a mixer has loaded.
enum class SoundId {};
/// One playing of a sound. A mixer may give the id out again once that playing has ended or was stopped.
enum class VoiceId {};

struct Playback {
    int loops = 1; ///< How many times in a row.
    Seconds start{};
    float volume = 1;
};

/// What makes sounds heard: the sound card for a player, a record for a test. Only `Audio` talks to it.
class Mixer {
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    virtual ~Mixer() = default;

    /// Throws, naming the file, when it is missing or damaged.
    virtual SoundId load(const std::string& file) = 0;
    /// The sound must not be playing. Its id may be given out again.
    virtual void unload(SoundId sound) = 0;

    virtual VoiceId start(SoundId sound, const Playback& playback) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    /// A voice that has played to its end keeps its id until it is stopped.
    [[nodiscard]] virtual bool ended(VoiceId voice) const = 0;
    /// A count that moves whenever a voice plays to its end, and may move at other times too. While it stands
    /// still, no voice needs to be asked whether it has ended.
    [[nodiscard]] virtual std::uint64_t endings() const = 0;
};

} // namespace engine
