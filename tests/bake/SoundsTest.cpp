/*
 * Checks the baked WAV files for presence, loudness, peak and a smooth loop. Each test builds a
 * Wave by name, which reads the file into memory, and then measures it in windows of a tenth of a
 * second. The names come from a game header or from lists in the tests.
 */
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

/// The left side of a baked sound, from -1 to 1.
struct Wave {
    static constexpr std::size_t RATE = 44100;
    std::vector<double> samples;

    explicit Wave(const std::string& name) {
        std::ifstream file{test::Harness::assetDir() + "/sounds/" + name + ".wav", std::ios::binary};
        // Skips a 44-byte WAV header. What follows is read as pairs of 16-bit samples, of which
        // the first is kept.
        file.seekg(44);
        for (std::int16_t frame[2]; file.read(reinterpret_cast<char*>(frame), sizeof frame);)
            samples.push_back(frame[0] / 32768.0);
    }

    [[nodiscard]] double seconds() const { return static_cast<double>(samples.size()) / RATE; }

    /// The strength of a tenth of a second, in decibels.
    [[nodiscard]] double levelAt(std::size_t start) const {
        double energy = 0;
        for (std::size_t i = start; i < std::min(start + RATE / 10, samples.size()); ++i)
            energy += samples[i] * samples[i];
        // The sum over 4410 samples, times 10 / 44100, is the mean square. A window cut short by
        // the end is still divided by 4410, so it reads quieter.
        return 10 * std::log10(energy * 10 / RATE);
    }

    [[nodiscard]] double loudest() const {
        // Silence has a level of minus infinity, so this floor stands for it and for an empty
        // sound.
        double level = -200;
        for (std::size_t start = 0; start < samples.size(); start += RATE / 40)
            level = std::max(level, levelAt(start));
        return level;
    }

    /// Playing on from the end into the beginning neither clicks nor drops out.
    void expectSeamless() const {
        // Needs at least 4410 samples, since the checks index back from the end. The jump across
        // the seam may be no larger than the steepest step near either end.
        double steepest = 0;
        for (std::size_t i = 1; i < 400; ++i)
            steepest = std::max({steepest, std::abs(samples[i] - samples[i - 1]),
                                 std::abs(samples[samples.size() - i] - samples[samples.size() - i - 1])});
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
        EXPECT_GT(levelAt(samples.size() - RATE / 10), loudest() - 20);
    }
};

std::vector<std::string> effectsThatTheGameNames() {
    std::ifstream header{DORVA_SOURCE_DIR "/src/game/base/Effect.h"};
    std::vector<std::string> names{"csound0", "csound1", "csound2"};
    // Text before a quote is dropped and text up to the next quote is a name.
    for (std::string before, name; std::getline(header, before, '"') && std::getline(header, name, '"');)
        names.push_back(name);
    return names;
}

TEST(Sounds, EveryEffectIsThereAudibleAndUnclipped) {
    const auto names = effectsThatTheGameNames();
    EXPECT_EQ(names.size(), 106);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Wave wave{name};
        // Ends the test on an empty sound, whose minmax_element results could not be dereferenced
        // below.
        ASSERT_GT(wave.seconds(), 0.1);
        EXPECT_NEAR(wave.loudest(), -22, 8);
        const auto [low, high] = std::minmax_element(wave.samples.begin(), wave.samples.end());
        EXPECT_LT(std::max(-*low, *high), 0.8);
    }
}

TEST(Sounds, RunningProcessesLoopWithoutASeam) {
    for (const char* name : {"pot_boil", "pot_oil1", "frypan_oil0", "frypan_oil1", "oil_start", "grind_ing",
                             "rice_steam", "dough_mixer_iron", "dough_mix_high", "drink_ing", "wash_water_start"}) {
        SCOPED_TRACE(name);
        Wave{name}.expectSeamless();
    }
}

TEST(Sounds, TunesLoopWithoutASeamBelowTheEffects) {
    const double click = Wave{"btn_click"}.loudest();
    for (const char* name : {"music0", "music1", "music2"}) {
        SCOPED_TRACE(name);
        const Wave tune{name};
        ASSERT_NEAR(tune.seconds(), 45, 15);
        tune.expectSeamless();
        // With a click at -20, a tune passes from -28 to -20.
        EXPECT_NEAR(tune.loudest(), click - 4, 4);
    }
}

} // namespace
