#pragma once

#include "engine/audio/Mixer.h"

#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// The sound card, through SDL2_mixer. With no sound device it plays into the void, at the same pace.
class SdlMixer final : public Mixer {
public:
    SdlMixer();
    ~SdlMixer() override;

    SoundId load(const std::string& file) override;
    void unload(SoundId sound) override;
    VoiceId start(SoundId sound, const Playback& playback) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    [[nodiscard]] bool ended(VoiceId voice) const override;
    [[nodiscard]] std::uint64_t endings() const override;

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

    int freeChannel();

    std::vector<Chunk> _sounds;
    std::vector<Chunk> _channels; ///< What each plays: a view of a sound from its start offset. Empty when free.
};

} // namespace engine
