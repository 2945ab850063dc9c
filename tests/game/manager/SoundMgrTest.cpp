/*
 * Listens to what is audible while sound is switched off and on, paused and continued. The manager
 * remembers the latest music asked for, also while it is silent, and starts that one when sound
 * returns. Effects are not made up for later.
 */
#include "game/manager/SoundMgr.h"

#include "support/ManagerTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Sound : test::ManagerTest {
    SoundMgr& manager = SoundMgr::getInstance();

    Sound() { manager.init(); }
};

TEST_F(Sound, SwitchedOffNothingIsHeardAndSwitchedOnOnlyTheLatestScreensMusic) {
    manager.playMusic(SoundMgr::BGM0);
    const auto boiling = playSound(SOUND_POT_BOIL, SoundMgr::RUNNING);
    ASSERT_TRUE(boiling.playing());
    EXPECT_THAT(sounds.audible(), ElementsAre("music0", SOUND_POT_BOIL.name));
    // Switching off ends the running effect, and its handle tells so. New effects then give an
    // empty handle.
    manager.setVolume(0);
    EXPECT_FALSE(boiling.playing());
    EXPECT_FALSE(playSound(SOUND_COIN));
    manager.playCSound(SoundMgr::C_WARN);
    manager.stopAll();
    // Not heard now, but remembered in place of the first music.
    manager.playMusic(SoundMgr::BGM1);
    EXPECT_THAT(sounds.audible(), IsEmpty());

    manager.setVolume(1);
    // The second call must not start the same music again on top of itself.
    manager.setVolume(1);
    EXPECT_THAT(sounds.audible(), ElementsAre("music1"));
    EXPECT_TRUE(playSound(SOUND_COIN));
}

TEST_F(Sound, ComesBackFromAPauseAsItWasAndTheRestartedMusicCanBeTurnedDown) {
    manager.playMusic(SoundMgr::BGM2);
    EXPECT_THAT(sounds.audible(), ElementsAre("music2"));
    manager.pauseSound();
    EXPECT_THAT(sounds.audible(), IsEmpty());
    manager.continueSound();
    manager.musicVolume(0.3F);
    EXPECT_THAT(sounds.audible(), ElementsAre("music2"));
    // Continuing starts the music anew, so the volume must reach the latest playback, not the one
    // before the pause.
    EXPECT_EQ(sounds.played().back().playback.volume, 0.3F);

    manager.setVolume(0);
    // A pause and its end must not switch sound on for a player who turned it off.
    manager.pauseSound();
    manager.continueSound();
    EXPECT_EQ(manager.volume(), 0);
    EXPECT_THAT(sounds.audible(), IsEmpty());
}

} // namespace
} // namespace game
