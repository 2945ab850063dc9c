#pragma once

#include "engine/audio/Mixer.h"

#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// The sound card, through SDL2_mixer. With no sound device it plays into the void, at the same pace.
class SdlMixer final : public Mixer {
public:
    /// Takes nothing yet: the sound library and the device are opened by `open`, or by the first `load`.
    SdlMixer();
    ~SdlMixer() override;

    /// Throws `std::runtime_error` when there is no sound at all, not even into the void. Once open, does nothing.
    void open();
    /// Loads the sound library ahead of `open`, which then only opens the device, on the thread that calls it. A
    /// library that cannot be had is told by `open`, as without this.
    static void prepare() noexcept;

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

    bool _open = false;
    std::vector<Chunk> _sounds;
    std::vector<Chunk> _channels; ///< What each plays: a view of a sound from its start offset. Empty when free.
};

} // namespace engine
