#pragma once

#include "engine/audio/Mixer.h"

#include <functional>
#include <queue>
#include <string_view>
#include <vector>

namespace test {

/// A mixer that makes no sound. It notes what was played, by the file's bare name ("coin", "music0"), and ends each
/// sound after its true length in game time.
class RecordingMixer final : public engine::Mixer {
public:
    struct Played {
        std::string name;
        engine::Playback playback;
        engine::Seconds endsAt;
        bool stopped = false;
    };

    engine::SoundId load(const std::string& file) override;
    void unload(engine::SoundId /*sound*/) override {}
    engine::VoiceId start(engine::SoundId sound, const engine::Playback& playback) override;
    void stop(engine::VoiceId voice) override;
    void setVolume(engine::VoiceId voice, float volume) override;
    [[nodiscard]] bool ended(engine::VoiceId voice) const override;
    [[nodiscard]] std::uint64_t endings() const override;

    /// Everything that was started, oldest first.
    [[nodiscard]] const std::vector<Played>& played() const { return _played; }
    [[nodiscard]] int timesPlayed(std::string_view name) const;
    /// The names of what can be heard now.
    [[nodiscard]] std::vector<std::string> audible() const;
    /// The names of what has been read, oldest first.
    [[nodiscard]] std::vector<std::string> loaded() const;

private:
    struct Sound {
        std::string name;
        engine::Seconds length;
    };

    std::vector<Sound> _sounds;
    std::vector<Played> _played;
    /// The ends still to come of what was started, stopped or not, soonest first.
    mutable std::priority_queue<engine::Seconds, std::vector<engine::Seconds>, std::greater<>> _ends;
    mutable std::uint64_t _endings = 0;
};

} // namespace test
