/*
 * Turns sound names into loaded files and plays them, with one switch over all of it. Effects and
 * interface sounds go through playSound, and a file is loaded the first time its name is asked
 * for. Music is also put on a list, even while sound is off, so that switching on can start it.
 */
#include "game/manager/SoundMgr.h"

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"

#include <array>
#include <utility>

namespace game {

using engine::runtime;

namespace {

constexpr std::array<std::string_view, 3> MUSIC{"music0", "music1", "music2"};
constexpr std::array<std::string_view, 3> CSOUNDS{"csound0", "csound1", "csound2"};

} // namespace

void SoundMgr::init() {
    _remembered.clear();
    setVolume(1);
    for (const std::string_view name : CSOUNDS)
        sound(name);
    // The title's tune starts as the splash fades: read now, behind the splash, it does not hold back the title's first
    // frame.
    sound(MUSIC[BGM0]);
}

engine::SoundChannel SoundMgr::playSound(Effect effect, int loops, engine::Seconds startTime) {
    if (!_on)
        return {};
    return runtime().audio().play(sound(effect.name), {.loops = loops, .start = startTime});
}

void SoundMgr::playCSound(CSound id, int loops, engine::Seconds startTime) {
    playSound(Effect{CSOUNDS[id]}, loops, startTime);
}

void SoundMgr::playMusic(Music id, int loops) {
    _remembered.push_back(id);
    if (_on)
        startMusic(id, loops);
}

void SoundMgr::setVolume(int volume) {
    // The old state decides: music starts here on a change from off to on, so a second call with 1
    // does not start the tunes twice.
    const bool wasOn = std::exchange(_on, volume == 1);
    if (!_on) {
        runtime().audio().stopAll();
    } else if (!wasOn) {
        _musicLevel = 1;
        for (const Music id : _remembered)
            startMusic(id, FOR_GOOD);
    }
}

void SoundMgr::musicVolume(float level) {
    if (!_on)
        return;
    _musicLevel = level;
    _musicChannel.setVolume(level);
}

void SoundMgr::stopAll() {
    runtime().audio().stopAll();
    // Otherwise the next switch to on would bring back the tunes that were just stopped.
    _remembered.clear();
    for (const std::string_view name : MUSIC)
        if (const auto tune = _loaded.extract(name))
            runtime().audio().unload(tune.mapped());
}

void SoundMgr::pauseSound() {
    // Saved first, since setVolume(0) overwrites _on, and a player who had sound off must return
    // to silence.
    _onBeforePause = _on;
    setVolume(0);
}

void SoundMgr::continueSound() {
    setVolume(_onBeforePause ? 1 : 0);
}

engine::SoundId SoundMgr::sound(std::string_view name) {
    // The map's key is a view of the name, not a copy, so its characters must outlive the entry.
    auto found = _loaded.find(name);
    if (found == _loaded.end()) {
        const std::string file = runtime().assetDir() + "/sounds/" + std::string{name} + ".wav";
        found = _loaded.emplace(name, runtime().audio().load(file)).first;
    }
    return found->second;
}

void SoundMgr::startMusic(Music id, int loops) {
    _musicChannel = runtime().audio().play(sound(MUSIC[id]), {.loops = loops, .volume = _musicLevel});
}

} // namespace game
