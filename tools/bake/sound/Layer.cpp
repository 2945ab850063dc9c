/*
 * Turns one recipe line into a stereo track. With a length, renderLayer synthesises, flutters,
 * envelopes and mixes one copy after another; without one, in a loop, it makes a single stretch
 * whose ends meet. Chance is drawn from the one generator passed in, so changing the order or
 * number of draws changes all that is rendered after.
 */
#include "bake/sound/Layer.h"

#include "bake/Support.h"
#include "bake/sound/Sources.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bake {
namespace {

/// The layer's own shape, or else the dying away of something struck; either way with no click at its ends.
void applyEnvelope(Samples& samples, const RecipeLine& layer) {
    // Asked separately, because the curve falls back to a constant 1 and no longer tells whether a
    // shape was given.
    const bool shaped = layer.text("shape").has_value();
    const Curve shape = layer.curve("shape", 1);
    const float attack = layer.number("attack", 0.0006F) * SAMPLE_RATE;
    const auto frames = static_cast<float>(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto frame = static_cast<float>(i);
        // Rises over the attack and falls over the last 8%: of 1000 frames, frame 960 gets 40 / 80
        // = 0.5.
        const float edges = std::min({frame / attack, (frames - frame) / (0.08F * frames), 1.F});
        samples[i] *= edges * (shaped ? std::pow(shape.at(frame / frames), 1.5F) : std::exp(-5 * frame / frames));
    }
}

/// Lets the strength wander, so many times a second, as that of a flame or a stream does.
void applyFlutter(Samples& samples, const RecipeLine& layer, engine::Random& random) {
    const auto rate = layer.number("flutter");
    if (!rate)
        return;
    const auto frames = static_cast<float>(samples.size());
    // About one point for each wander, and at least two: flutter=8 over 2 seconds gives 18 points.
    Curve wander{Samples(2 + static_cast<std::size_t>(*rate * frames / SAMPLE_RATE))};
    for (float& point : wander.points)
        point = random.between(0.25F, 1);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= wander.at(static_cast<float>(i) / frames);
}

/// Fades what runs past `frames` into the beginning at an even strength, however alike the two are.
void joinEnds(Samples& samples, std::size_t frames) {
    const auto tail = samples.begin() + static_cast<std::ptrdiff_t>(frames);
    // Near 0 for unrelated stretches, 1 for equal ones.
    const float likeness = std::inner_product(tail, samples.end(), samples.begin(), 0.F) /
                           std::inner_product(tail, samples.end(), tail, 0.F);
    const std::size_t overlap = samples.size() - frames;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(overlap);
        const float out = 1 - in;
        // The strength the mix would have. Halfway, equal stretches add up to 1, unrelated ones
        // only to about 0.71, so dividing by it evens out the level. The clamp keeps opposed
        // stretches from bringing the divisor to 0.
        const float strength = std::sqrt(in * in + out * out + 2 * in * out * std::clamp(likeness, 0.F, 1.F));
        // Sample 0 becomes the one that followed the last kept sample, so the jump back to the
        // start continues the sound.
        samples[i] = (samples[i] * in + samples[frames + i] * out) / strength;
    }
    samples.resize(frames);
}

Track steady(const RecipeLine& layer, std::size_t frames, engine::Random& random) {
    // The extra 0.15 seconds are what joinEnds folds in. Flutter comes before it, so that the
    // wandering strength meets at the seam too.
    Samples samples = synthesise(layer, {frames + framesIn(0.15), 1, random});
    applyFlutter(samples, layer, random);
    joinEnds(samples, frames);
    return {samples, samples};
}

/// One sounding of a layer.
struct Copy {
    float time = 0;
    float semitones = 0;
    float gain = 1;
    float pan = 0;
};

std::vector<Copy> copiesOf(const RecipeLine& layer, engine::Random& random) {
    std::vector<Copy> copies;
    if (const auto count = layer.number("count")) {
        const float start = layer.number("at", 0);
        const float over = layer.number("over", 0);
        const float spread = layer.number("spread", 5);
        for (int i = 0; i < static_cast<int>(*count); ++i) {
            // Each keeps near a slot of its own: pure chance leaves holes and clumps.
            const float slot = i == 0 ? 0 : static_cast<float>(i) + random.between(-0.7F, 0.7F);
            // With count=4 and over=2, copy 2 has a slot from 1.3 to 2.7 and starts 0.65 to 1.35
            // seconds in. The braces also fix the order of the random draws.
            copies.push_back({start + over * slot / *count, random.between(-spread, spread),
                              fromDecibels(random.between(-10, 0)), random.between(-0.4F, 0.4F)});
        }
    } else {
        for (const float time : layer.list("at"))
            copies.push_back({time});
    }
    // With neither count nor times, a single plain copy sounds at 0.
    return copies.empty() ? std::vector<Copy>(1) : copies;
}

} // namespace

Track renderLayer(const RecipeLine& layer, std::size_t loopFrames, engine::Random& random) {
    const auto length = layer.number("length");
    if (!length && loopFrames == 0)
        fail(layer.kind + " needs length=");
    if (!length)
        return steady(layer, loopFrames, random);

    // Both curves run across the row of copies, not along the time within one.
    const Curve swell = layer.curve("swell", 1);
    const Curve drift = layer.curve("drift", 0);
    const auto copies = copiesOf(layer, random);
    Track track;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const Copy& copy = copies[i];
        // The divisor is at least 1, so a lone copy sits at 0 instead of dividing 0 by 0.
        const float place = static_cast<float>(i) / std::max(static_cast<float>(copies.size() - 1), 1.F);
        const float detune = std::exp2((copy.semitones + drift.at(place)) / 12);
        // Small things ring briefly.
        Samples samples = synthesise(layer, {framesIn(*length / std::sqrt(detune)), detune, random});
        applyFlutter(samples, layer, random);
        applyEnvelope(samples, layer);
        track.add(samples, framesIn(copy.time), copy.gain * swell.at(place), copy.pan);
    }
    return track;
}

} // namespace bake
