/*
 * Each call goes through `live`, which locks the weak reference and yields the voice only while it
 * still exists and has neither finished nor been cancelled.
 */
#include "engine/audio/SoundChannel.h"

#include "engine/audio/Voice.h"
#include "engine/core/Scope.h"

namespace engine {

void SoundChannel::stop() const {
    if (const auto voice = live())
        voice->cancel();
}

void SoundChannel::setVolume(float volume) const {
    if (const auto voice = live())
        voice->mixer.setVolume(voice->id, volume);
}

// The reference is not const here, so that it can be moved into the scope.
void SoundChannel::stopWith(Scope& owner) const {
    if (auto voice = live())
        owner.adopt(std::move(voice));
}

void SoundChannel::onComplete(Scope& owner, std::function<void()> handler) const {
    if (const auto voice = live())
        owner.on(voice->completed, std::move(handler));
}

std::shared_ptr<Voice> SoundChannel::live() const {
    auto voice = _voice.lock();
    return voice && voice->live() ? voice : nullptr;
}

} // namespace engine
