/*
 * Checks when sounds end, who may stop them and when the sound library is loaded. One fixture runs
 * the real mixer without a usable device, so its sounds end in real time and the test sleeps
 * between ticks. The other uses a recording mixer whose sounds end in game time, which lets a test
 * name the exact tick. In both, completions are delivered while the scheduler ticks.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SdlMixer.h"
#include "engine/core/Scheduler.h"
#include "support/Harness.h"
#include "support/RecordingMixer.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <thread>

namespace engine {
namespace {

/// The real mixer, on a machine whose sound device cannot be opened.
struct SilentMachine : testing::Test {
    // Must stay the first member: members are built in the order they are declared, and the
    // variable has to be set before the mixer can open a device.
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
    // A sound that is stopped does not complete, so 39 of the 40 are counted. The looping one
    // shows that a sound still playing does not hold back the others.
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
    // The old handle's sound has ended, and its channel may now belong to the next sound. The
    // handle must therefore know its own playing, not just a channel number.
    old.stop();
    scheduler.tick();
    EXPECT_TRUE(next.playing());
}

TEST_F(SilentMachine, ADamagedSoundIsNamed) {
    const test::TempDir dir;
    // Four bytes are the bare start of a WAV header, so loading must throw, and the message must
    // contain the path.
    const std::string file = dir.write("cut.wav", "RIFF");
    EXPECT_THAT([&] { audio.load(file); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file)));
}

bool soundLibraryLoaded() {
    // RTLD_NOLOAD makes dlopen return a handle only when the library is already in the process, so
    // asking does not load it.
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return library != nullptr;
}

TEST(SdlMixerStart, TheSoundLibraryIsLoadedWhenTheMixerOpensAndNotBefore) {
    // In a fresh copy of this program, where no earlier test has opened a mixer.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openLate = [] {
        setenv("SDL_AUDIODRIVER", "none-such", 1);
        SdlMixer mixer;
        const bool early = soundLibraryLoaded();
        mixer.open();
        // The outcome travels as the exit code: 0 means that the library was absent after
        // construction and present after open().
        std::_Exit(!early && soundLibraryLoaded() ? 0 : 1);
    };
    EXPECT_EXIT(openLate(), testing::ExitedWithCode(0), "");
}

/// Sounds that end in game time, as in the plays of the game.
struct Recorded : testing::Test {
    Scheduler scheduler;
    test::RecordingMixer mixer;
    Audio audio{mixer};
    SoundId click = audio.load(test::Harness::assetDir() + "/sounds/click.wav");
    Scope scope;

    /// The tick on which the game hears that the playing ended.
    std::int64_t heardAt(const SoundChannel& channel) {
        // Stays -1 if no end is heard within 1000 ticks, which no expected tick can equal.
        std::int64_t heard = -1;
        channel.onComplete(scope, [&] { heard = scheduler.ticks(); });
        for (int waited = 0; heard < 0 && waited < 1000; ++waited)
            scheduler.tick();
        return heard;
    }
};

TEST_F(Recorded, EachEndIsHeardOnTheTickItComesWhileOtherSoundsPlayOn) {
    const SoundChannel music = audio.play(click, {.loops = 999});
    for (const Seconds start : {Seconds{0}, Seconds{0.05}, Seconds{0.1}}) {
        const std::int64_t startedAt = scheduler.ticks();
        // The three offsets shorten the playing by different amounts, so the ends fall at
        // different points between ticks and the rounding up to the next tick is tested.
        const SoundChannel channel = audio.play(click, {.start = start});
        // The first tick whose time has reached the end that the mixer noted.
        std::int64_t expected = startedAt + 1;
        while (Seconds{static_cast<double>(expected) / TICKS_PER_SECOND} < mixer.played().back().endsAt)
            ++expected;
        EXPECT_EQ(heardAt(channel), expected) << start.count();
        for (int idle = 0; idle < 30; ++idle)
            scheduler.tick();
    }
    EXPECT_TRUE(music.playing());
}

} // namespace
} // namespace engine
