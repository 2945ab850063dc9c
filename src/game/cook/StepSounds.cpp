/*
 * Keeps the channel of every sound it starts until `stopAll`, and remembers one current effect,
 * against which each new request is compared so that a repeated one changes nothing.
 */
#include "game/cook/StepSounds.h"

#include "game/manager/SoundMgr.h"

namespace game {

using namespace engine;

void StepSounds::play(Effect effect, int loops) {
    if (_current == effect)
        return;
    _current = effect;
    _channels.emplace_back(playSound(effect, loops)).onComplete(_completions, [this] { stopLatest(); });
}

void StepSounds::stopLatest() {
    _current.reset();
    if (!_channels.empty())
        _channels.back().stop();
}

void StepSounds::stopAll() {
    for (const SoundChannel& channel : _channels)
        channel.stop();
    _current.reset();
    _channels.clear();
    _completions.clear();
}

} // namespace game
