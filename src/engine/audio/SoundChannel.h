#pragma once

#include <functional>
#include <memory>

namespace engine {

class Scope;
struct Voice;

/// A handle on one playing of a sound. It may be copied, dropped or kept for ever: an empty handle, and one whose
/// sound is over, does nothing.
class SoundChannel {
public:
    SoundChannel() = default;
    explicit SoundChannel(std::weak_ptr<Voice> voice) : _voice(std::move(voice)) {}

    [[nodiscard]] bool playing() const { return live() != nullptr; }
    explicit operator bool() const { return playing(); }

    void stop() const;
    void setVolume(float volume) const;

    /// Makes the sound part of a scope's pending work, so that clearing the scope stops it.
    void stopWith(Scope& owner) const;
    /// Calls back when the sound has played to its end; never when it is stopped.
    void onComplete(Scope& owner, std::function<void()> handler) const;

private:
    [[nodiscard]] std::shared_ptr<Voice> live() const;

    std::weak_ptr<Voice> _voice;
};

} // namespace engine
