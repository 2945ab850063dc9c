/*
 * Synthesises one grain of a layer from its settings alone. synthesise picks a function by the
 * layer's kind, and each returns grain.frames samples, with grain.detune applied to its pitch or
 * band. tone and voice share harmonics and differ in how they weigh the partials. noise, strike
 * and bubble draw from the shared grain.random, so the order of calls affects what they return.
 * Levels differ between kinds; mixLayers evens them out afterwards.
 */
#include "bake/sound/Sources.h"

#include "bake/Support.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
// Below half the sample rate, 22050 Hz, so that partials do not fold back and the tan in noise
// stays finite: its argument reaches 1.07 at most, short of pi / 2.
constexpr float HIGHEST = 15000;
/// Filters and harmonics are retuned this many samples apart.
constexpr std::size_t BLOCK = 32;

// Runs from 0 to just under 1. Callers ask only within their loops over the frames, so an empty
// grain never divides by 0.
float placeOf(std::size_t frame, const Grain& grain) {
    return static_cast<float>(frame) / static_cast<float>(grain.frames);
}

/// White noise through two sweeping band-pass stages: air, water, steam, rustle and scrape.
Samples noise(const RecipeLine& layer, const Grain& grain) {
    const Curve band = layer.curve("band");
    const float damping = 1 / layer.number("q", 0.8F);
    struct Stage {
        float band = 0;
        float low = 0;
    };
    std::array<Stage, 2> stages;
    float tuning = 0;
    Samples out(grain.frames);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % BLOCK == 0)
            tuning = std::tan(std::numbers::pi_v<float> * std::min(band.at(placeOf(i, grain)) * grain.detune, HIGHEST) /
                              SAMPLE_RATE);
        float sample = grain.random.between(-1, 1);
        for (Stage& stage : stages) {
            // A state-variable filter solved for the present sample, which keeps it steady while
            // tuning sweeps. The two updates below use the new sample, so they must follow it.
            sample = (stage.band + tuning * (sample - stage.low)) / (1 + tuning * (tuning + damping));
            stage.low += 2 * tuning * sample;
            stage.band = 2 * sample - stage.band;
        }
        // A higher band is wider, and would else grow louder as it sweeps up.
        out[i] = sample / std::sqrt(tuning);
    }
    return out;
}

/// Sums harmonics over a gliding pitch. `strength(number, frequency, place)` weighs each.
template <typename Strength>
Samples harmonics(const RecipeLine& layer, const Grain& grain, std::size_t count, Strength strength) {
    const Curve pitch = layer.curve("pitch");
    // In percent: vibrato=2 sways 440 Hz between 431.2 and 448.8.
    const float vibrato = layer.number("vibrato", 0) / 100;
    const float rate = layer.number("rate", 6);
    std::vector<float> weights(count);
    double phase = 0;
    Samples out(grain.frames);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float place = placeOf(i, grain);
        const auto sway = static_cast<float>(std::sin(TURN * rate * static_cast<double>(i) / SAMPLE_RATE));
        const float frequency = pitch.at(place) * grain.detune * (1 + vibrato * sway);
        // Summing the phase keeps the wave unbroken while the pitch glides; frequency times time
        // would jump. Whole multiples of it keep the harmonics in step.
        phase += TURN * frequency / SAMPLE_RATE;
        for (std::size_t k = 0; k < count; ++k) {
            const auto number = static_cast<float>(k + 1);
            // The first sample sets every weight. At a steady 1000 Hz the fifteenth harmonic
            // reaches HIGHEST and is dropped.
            if (i % BLOCK == 0)
                weights[k] = number * frequency < HIGHEST ? strength(number, number * frequency, place) : 0;
            out[i] += weights[k] * static_cast<float>(std::sin(number * phase));
        }
    }
    return out;
}

/// A whistle with one harmonic, a motor with twenty.
Samples tone(const RecipeLine& layer, const Grain& grain) {
    const auto count = static_cast<std::size_t>(layer.number("harmonics", 1));
    return harmonics(layer, grain, count, [](float number, float, float) { return 1 / number; });
}

/// The three resonances of a small mouth, as curves through the vowels of a word.
std::array<Curve, 3> formantsOf(const std::string& word) {
    static const std::map<char, std::array<float, 3>> VOWELS{
        {'a', {1080, 1680, 3400}}, {'e', {680, 2500, 3500}}, {'i', {440, 3050, 3800}},
        {'o', {660, 1080, 3300}},  {'u', {460, 920, 3100}},  {'m', {280, 1300, 2600}},
    };
    std::array<Curve, 3> formants;
    for (const char letter : word) {
        if (!VOWELS.contains(letter))
            fail("a voice cannot say \"" + word + "\"");
        // One point per letter on each curve: "mia" moves the first resonance from 280 over 440 to
        // 1080 Hz.
        for (std::size_t i = 0; i < formants.size(); ++i)
            formants[i].points.push_back(VOWELS.at(letter)[i]);
    }
    return formants;
}

Samples voice(const RecipeLine& layer, const Grain& grain) {
    const auto formants = formantsOf(layer.subject.empty() ? "a" : layer.subject);
    return harmonics(layer, grain, 14, [&](float number, float frequency, float place) {
        float strength = std::pow(number, -0.9F);
        for (const Curve& formant : formants) {
            const float centre = formant.at(place);
            // The response of a resonator: near 1 far below the centre, falling with the square of
            // the ratio far above. At a centre of 1080 Hz it peaks near 1 / (200 / 1080 + 0.08),
            // about 3.8.
            const float ratio = frequency / centre;
            // Wide resonances: a high voice has few harmonics, and narrow ones would make it lurch.
            strength /= std::hypot(1 - ratio * ratio, ratio * (200 / centre + 0.08F));
        }
        return strength;
    });
}

/// One of the ways in which a struck thing rings.
struct Mode {
    float ratio;
    float strength;
    // An exponent over the whole grain, not per second: 4 leaves exp(-2), about 0.14, at the
    // middle.
    float fading; ///< On top of the layer's own decay.
};

Samples strike(const RecipeLine& layer, const Grain& grain) {
    // Ratios that lie close together beat: 1 and 1.004 at 1000 Hz swell four times a second.
    static const std::map<std::string, std::vector<Mode>> MATERIALS{
        {"wood", {{1, 1, 0}, {1.58F, 0.6F, 4}, {2.57F, 0.5F, 8}, {4.21F, 0.3F, 16}, {6.3F, 0.15F, 28}}},
        {"plastic", {{1, 1, 1}, {1.83F, 0.7F, 5}, {2.94F, 0.5F, 9}, {4.6F, 0.35F, 14}}},
        {"china", {{1, 1, 0}, {1.71F, 0.7F, 1}, {2.43F, 0.6F, 3}, {3.37F, 0.4F, 5}, {4.9F, 0.25F, 9}}},
        {"glass", {{1, 1, 0}, {1.004F, 0.4F, 0}, {2.32F, 0.5F, 3}, {4.25F, 0.25F, 7}, {6.63F, 0.1F, 12}}},
        {"bell", {{1, 1, 0}, {1.003F, 0.5F, 0}, {2.76F, 0.45F, 3}, {5.4F, 0.2F, 8}, {8.93F, 0.08F, 16}}},
        {"metal",
         {{1, 0.8F, 0},
          {1.012F, 0.4F, 0},
          {1.47F, 0.9F, 1},
          {2.09F, 0.7F, 1},
          {2.56F, 0.6F, 2},
          {3.43F, 0.5F, 3},
          {4.78F, 0.4F, 5},
          {6.21F, 0.3F, 8},
          {8.1F, 0.2F, 12}}},
    };
    if (!MATERIALS.contains(layer.subject))
        fail("no material is called \"" + layer.subject + "\"");
    const float pitch = layer.curve("pitch").at(0) * grain.detune;
    Samples out(grain.frames);
    for (const Mode& mode : MATERIALS.at(layer.subject)) {
        const float frequency = pitch * mode.ratio;
        // Drawn before the loop rejects a mode that is too high, so the number of draws does not
        // hang on the pitch.
        const float strength = mode.strength * grain.random.between(0.7F, 1);
        for (std::size_t i = 0; i < out.size() && frequency < HIGHEST; ++i)
            out[i] += strength * std::exp(-mode.fading * placeOf(i, grain)) *
                      static_cast<float>(std::sin(TURN * frequency * static_cast<double>(i) / SAMPLE_RATE));
    }
    return out;
}

/// A bubble rings higher as it nears the surface. Crowds of them are what water sounds like.
Samples bubble(const RecipeLine& layer, const Grain& grain) {
    const float pitch = layer.curve("pitch").at(0) * grain.detune;
    // rise=1 would end an octave up; the random factor spreads that end between 1.6 and 2.4 times
    // the pitch.
    const float rise = layer.number("rise", 1) * grain.random.between(0.6F, 1.4F);
    double phase = 0;
    Samples out(grain.frames);
    for (std::size_t i = 0; i < out.size(); ++i) {
        phase += TURN * pitch * (1 + rise * placeOf(i, grain)) / SAMPLE_RATE;
        out[i] = static_cast<float>(std::sin(phase));
    }
    return out;
}

} // namespace

Samples synthesise(const RecipeLine& layer, const Grain& grain) {
    // mixLayers deals with "chords" and "notes" itself, so they have no entry. A new kind needs a
    // function of this signature and a line here.
    static const std::map<std::string, Samples (*)(const RecipeLine&, const Grain&)> SOURCES{
        {"noise", noise}, {"tone", tone}, {"voice", voice}, {"strike", strike}, {"bubble", bubble}};
    if (!SOURCES.contains(layer.kind))
        fail("no kind of layer is called \"" + layer.kind + "\"");
    return SOURCES.at(layer.kind)(layer, grain);
}

} // namespace bake
