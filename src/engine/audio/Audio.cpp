#include "engine/audio/Audio.h"

#include "engine/audio/Voice.h"
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

Audio::Audio(Mixer& mixer) : _mixer(mixer) {
    _scope.on(Scheduler::current().arrivals, [this] { reportEnded(); });
}

Audio::~Audio() {
    stopAll();
}

SoundChannel Audio::play(SoundId sound, const Playback& playback) {
    // Also swept here, as a count that stands still leaves `reportEnded` without a look at the list.
    std::erase_if(_voices, [](const auto& voice) { return !voice->live(); });
    return SoundChannel{_voices.emplace_back(std::make_shared<Voice>(_mixer, _mixer.start(sound, playback)))};
}

void Audio::stopAll() {
    for (const auto& voice : _voices)
        voice->cancel();
}

bool Audio::awaited() const {
    return std::ranges::any_of(_voices, [](const auto& voice) { return voice->live() && voice->completed.heard(); });
}

void Audio::reportEnded() {
    // Read before the voices are asked: an ending that comes while they are moves the count for the next tick.
    const std::uint64_t endings = _mixer.endings();
    if (endings == _endingsSeen)
        return;
    _endingsSeen = endings;
    // By index, and on a copy of the pointer: a handler may start further sounds.
    for (std::size_t i = 0, count = _voices.size(); i < count; ++i) {
        const auto voice = _voices[i];
        if (voice->live() && _mixer.ended(voice->id)) {
            voice->cancel();
            voice->completed.emit();
        }
    }
    std::erase_if(_voices, [](const auto& voice) { return !voice->live(); });
}

} // namespace engine
