#include "engine/audio/SdlMixer.h"

#include "engine/core/Hush.h"
#include "engine/core/Library.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int RATE = 44100;
constexpr int SPEAKERS = 2;
constexpr Uint32 FRAME_BYTES = SPEAKERS * sizeof(Sint16);
/// About 12 ms: a tap is heard with the frame that shows it.
constexpr int BUFFER_FRAMES = 512;

/// Moved on the sound thread each time a channel stops, whether it played to its end or was halted.
std::atomic<std::uint64_t> channelsFinished{0};

void noteFinished(int /*channel*/) noexcept {
    channelsFinished.fetch_add(1);
}

/// The sound library is opened when sound is first wanted, not linked: it brings a decoder for every kind of sound
/// file and the libraries of each, and loading them all before the first frame held the window back. It stays open.
struct SoundLibrary {
    decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_ChannelFinished) channelFinished = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
};

/// Throws when the library or one of its functions is missing, and tries again on the next call.
const SoundLibrary& mix() {
    static const SoundLibrary library = [] {
        const Library handle{"libSDL2_mixer-2.0.so.0", "sound"};
        SoundLibrary found;
        handle.find(found.openAudioDevice, "Mix_OpenAudioDevice");
        handle.find(found.closeAudio, "Mix_CloseAudio");
        handle.find(found.allocateChannels, "Mix_AllocateChannels");
        handle.find(found.channelFinished, "Mix_ChannelFinished");
        handle.find(found.loadWav, "Mix_LoadWAV");
        handle.find(found.quickLoadRaw, "Mix_QuickLoad_RAW");
        handle.find(found.freeChunk, "Mix_FreeChunk");
        handle.find(found.playChannel, "Mix_PlayChannel");
        handle.find(found.haltChannel, "Mix_HaltChannel");
        handle.find(found.volume, "Mix_Volume");
        handle.find(found.playing, "Mix_Playing");
        return found;
    }();
    return library;
}

bool openDevice() {
    // A machine without sound makes the sound library print a page of its search; we say it in one line.
    const Hush hush{STDERR_FILENO};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (mix().openAudioDevice(RATE, AUDIO_S16SYS, SPEAKERS, BUFFER_FRAMES, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

void SdlMixer::FreeChunk::operator()(Mix_Chunk* chunk) const {
    mix().freeChunk(chunk);
}

SdlMixer::SdlMixer() = default;

void SdlMixer::prepare() noexcept {
    try {
        mix();
    } catch (const std::exception&) {
        return; // Without the library: `open` says why.
    }
}

void SdlMixer::open() {
    if (_open)
        return;
    if (!openDevice()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openDevice())
            throw std::runtime_error{std::string{"cannot start sound: "} + SDL_GetError()};
        std::fputs("No sound device was found: the game plays silently.\n", stderr);
    }
    mix().channelFinished(noteFinished);
    _open = true;
}

SdlMixer::~SdlMixer() {
    if (!_open)
        return;
    mix().channelFinished(nullptr);
    _channels.clear();
    _sounds.clear();
    mix().closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId SdlMixer::load(const std::string& file) {
    open();
    Chunk sound{mix().loadWav(file.c_str())};
    if (!sound || sound->alen < FRAME_BYTES)
        throw std::runtime_error{"cannot read the sound " + file};
    auto place = std::find(_sounds.begin(), _sounds.end(), nullptr);
    if (place == _sounds.end())
        place = _sounds.emplace(place);
    *place = std::move(sound);
    return static_cast<SoundId>(place - _sounds.begin());
}

void SdlMixer::unload(SoundId sound) {
    _sounds.at(static_cast<std::size_t>(sound)).reset();
}

VoiceId SdlMixer::start(SoundId sound, const Playback& playback) {
    const Mix_Chunk& whole = *_sounds.at(static_cast<std::size_t>(sound));
    const Uint32 lastFrame = whole.alen / FRAME_BYTES - 1;
    const auto skipped =
        static_cast<Uint32>(std::clamp<double>(playback.start.count() * RATE, 0, lastFrame)) * FRAME_BYTES;

    const int channel = freeChannel();
    const auto voice = static_cast<VoiceId>(channel);
    _channels[channel].reset(mix().quickLoadRaw(whole.abuf + skipped, whole.alen - skipped));
    // A channel keeps the volume of whatever it played last.
    setVolume(voice, playback.volume);
    mix().playChannel(channel, _channels[channel].get(), std::max(playback.loops, 1) - 1);
    return voice;
}

void SdlMixer::stop(VoiceId voice) {
    mix().haltChannel(static_cast<int>(voice));
    _channels.at(static_cast<std::size_t>(voice)).reset();
}

void SdlMixer::setVolume(VoiceId voice, float volume) {
    mix().volume(static_cast<int>(voice), static_cast<int>(std::lround(std::clamp(volume, 0.F, 1.F) * MIX_MAX_VOLUME)));
}

bool SdlMixer::ended(VoiceId voice) const {
    return mix().playing(static_cast<int>(voice)) == 0;
}

std::uint64_t SdlMixer::endings() const {
    // The sound library marks a channel as no longer playing before it tells that the channel finished.
    return channelsFinished.load();
}

int SdlMixer::freeChannel() {
    const auto channel = static_cast<int>(std::find(_channels.begin(), _channels.end(), nullptr) - _channels.begin());
    if (channel == std::ssize(_channels)) {
        _channels.emplace_back();
        mix().allocateChannels(channel + 1);
    }
    return channel;
}

} // namespace engine
