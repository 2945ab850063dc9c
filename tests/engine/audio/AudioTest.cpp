#include "engine/audio/Audio.h"

#include "engine/audio/SdlMixer.h"
#include "engine/core/Scheduler.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <thread>

namespace engine {
namespace {

/// The real mixer, on a machine whose sound device cannot be opened.
struct SilentMachine : testing::Test {
    int noDevice = setenv("SDL_AUDIODRIVER", "none-such", 1);
    Scheduler scheduler;
    SdlMixer mixer;
    Audio audio{mixer};
    SoundId click = audio.load(test::Harness::assetDir() + "/sounds/click.wav");
    Scope scope;

    ~SilentMachine() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SilentMachine, ManySoundsPlayAtOnceAndOnlyThoseThatRanOutComplete) {
    int completed = 0;
    std::vector<SoundChannel> channels;
    for (int i = 0; i < 40; ++i)
        channels.emplace_back(audio.play(click, {.start = i * 0.01s})).onComplete(scope, [&] { ++completed; });
    const SoundChannel running = audio.play(click, {.loops = 999});
    channels[0].stop();

    for (int waited = 0; completed < 39 && waited < 2000; ++waited) {
        std::this_thread::sleep_for(10ms);
        scheduler.tick();
    }
    EXPECT_EQ(completed, 39);
    EXPECT_TRUE(running.playing());
}

TEST_F(SilentMachine, AnOldHandleOrScopeCannotStopTheNextSoundOnItsChannel) {
    const SoundChannel old = audio.play(click, {.loops = 999});
    old.stopWith(scope);
    ASSERT_TRUE(old.playing());
    scope.clear();
    EXPECT_FALSE(old.playing());

    const SoundChannel next = audio.play(click, {.loops = 999});
    old.stop();
    scheduler.tick();
    EXPECT_TRUE(next.playing());
}

TEST_F(SilentMachine, ADamagedSoundIsNamed) {
    const test::TempDir dir;
    const std::string file = dir.write("cut.wav", "RIFF");
    EXPECT_THAT([&] { audio.load(file); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file)));
}

} // namespace
} // namespace engine
