#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundChannel.h"
#include "game/base/Effect.h"
#include "game/base/Single.h"

#include <map>
#include <vector>

namespace game {

/// Plays the effects, the interface sounds and the music. Sound is on or off, and on at every start. Switching it
/// off stops everything; switching it on starts the music of the screen again from its beginning.
class SoundMgr : public Single<SoundMgr> {
public:
    enum Music { BGM0, BGM1, BGM2 }; ///< Home, cooking, wardrobe.
    enum CSound { C_POP, C_CLICK, C_WARN };

    /// The loop count of a running process, whose step stops it.
    static constexpr int RUNNING = 999;

    /// Loads the interface sounds. A tune is large, so it is read when it starts and given back by `stopAll`.
    void init();

    /// The channel is empty while sound is off.
    engine::SoundChannel playSound(Effect effect, int loops = 1, engine::Seconds startTime = {});
    void playCSound(CSound id, int loops = 1, engine::Seconds startTime = {});
    /// While sound is off the music is only remembered.
    void playMusic(Music id, int loops = FOR_GOOD);

    /// 1 for on, 0 for off.
    [[nodiscard]] int volume() const { return _on ? 1 : 0; }
    /// 1 switches sound on, anything else off.
    void setVolume(int volume);
    /// Sets the level of the music, from 0 to 1. Does nothing while sound is off.
    void musicVolume(float level);

    /// Stops every sound and forgets the music.
    void stopAll();
    void pauseSound();
    void continueSound();

private:
    static constexpr int FOR_GOOD = 99999;

    engine::SoundId sound(std::string_view name);
    void startMusic(Music id, int loops);

    bool _on = true;
    bool _onBeforePause = true;
    float _musicLevel = 1;
    engine::SoundChannel _musicChannel;
    std::vector<Music> _remembered;
    std::map<std::string_view, engine::SoundId> _loaded;
};

/// Short for the call that nearly every button and step makes.
inline engine::SoundChannel playSound(Effect effect, int loops = 1) {
    return SoundMgr::getInstance().playSound(effect, loops);
}

} // namespace game
