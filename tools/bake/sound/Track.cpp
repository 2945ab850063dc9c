/*
 * Holds a stereo sound and works it up into a WAV file. Mixing enlarges both sides alike, which
 * the loops over frames() rely on, since that asks only the left one. The order in render matters:
 * echoes are added before wrap folds the tail, loudness is measured on the result, limit follows
 * the gain it has to tame, and wave comes last.
 */
#include "bake/sound/Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bake {
namespace {

/// Echoes that come back ever duller, side by side, then smeared by all-pass stages.
Samples echoOf(const Samples& dry, float seconds, std::size_t stagger) {
    Samples wet(dry.size());
    for (const std::size_t base : {1031, 1213, 1381, 1523, 1669, 1831}) {
        Samples line(base + stagger);
        // The loss per trip that adds up to 60 dB in `seconds`: 1031 samples at 0.5 seconds lose
        // 2.8 dB, a factor of 0.72.
        const float feedback = fromDecibels(-60 * static_cast<float>(line.size()) / SAMPLE_RATE / seconds);
        float dulled = 0;
        for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            wet[i] += line[at];
            dulled += 0.6F * (line[at] - dulled);
            // The offset keeps a dying echo out of the denormal numbers, which are slow.
            line[at] = dry[i] + dulled * feedback + 1e-12F;
        }
    }
    for (const std::size_t base : {521, 347, 113}) {
        Samples line(base + stagger / 3);
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            const float delayed = line[at];
            // An all-pass stage, for which both factors must match. A lone 1 comes out as -0.6,
            // then 0.64 and 0.384, one line length apart.
            line[at] = wet[i] + 0.6F * delayed;
            wet[i] = delayed - 0.6F * line[at];
        }
    }
    return wet;
}

void appendNumber(std::string& bytes, std::size_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

} // namespace

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.) * SAMPLE_RATE));
}

float fromDecibels(float decibels) {
    return std::pow(10.F, decibels / 20);
}

void Track::mixSide(std::size_t side, const Samples& samples, std::size_t start, float gain, float pan) {
    Samples& into = _sides[side];
    into.resize(std::max(into.size(), start + samples.size()));
    // The squares of both shares add up to the same at any pan: 0 gives 1 and 1, 0.5 gives 0.71
    // and 1.22. Past -1 or 1 one root would be of a negative number.
    const float share = gain * std::sqrt(side == 0 ? 1 - pan : 1 + pan);
    for (std::size_t i = 0; i < samples.size(); ++i)
        into[start + i] += samples[i] * share;
}

void Track::add(const Samples& mono, std::size_t start, float gain, float pan) {
    for (const std::size_t side : {0, 1})
        mixSide(side, mono, start, gain, pan);
}

void Track::add(const Track& other, float gain, float pan) {
    for (const std::size_t side : {0, 1})
        mixSide(side, other._sides[side], 0, gain, pan);
}

float Track::loudness(float window) const {
    // Running totals make the energy of any stretch one subtraction. They are doubles, since small
    // differences between large sums would be lost in a float.
    std::vector<double> energyUpTo(frames() + 1);
    std::array<float, 2> rumble{};
    std::array<float, 2> body{};
    for (std::size_t i = 0; i < frames(); ++i) {
        energyUpTo[i + 1] = energyUpTo[i];
        for (const std::size_t side : {0, 1}) {
            // Less of what lies under 110 Hz, and 5 dB more of what lies over 2 kHz.
            const float sample = _sides[side][i] + 1e-12F;
            rumble[side] += 0.016F * (sample - rumble[side]);
            body[side] += 0.25F * (sample - body[side]);
            const float heard = sample - rumble[side] + 0.9F * (sample - body[side]);
            energyUpTo[i + 1] += heard * heard / 2;
        }
    }
    const std::size_t span = framesIn(window);
    double most = 0;
    // A window that would start before the sound is cut at 0, yet the division is by the full
    // span: half a window of steady sound counts 0.71 of its level.
    for (std::size_t end = 0; end <= frames(); ++end)
        most = std::max(most, energyUpTo[end] - energyUpTo[end - std::min(end, span)]);
    return static_cast<float>(std::sqrt(most / static_cast<double>(span)));
}

void Track::amplify(float gain) {
    for (Samples& side : _sides)
        for (float& sample : side)
            sample *= gain;
}

void Track::removeOffset() {
    for (Samples& side : _sides) {
        float offset = 0;
        for (float& sample : side) {
            offset += 0.003F * (sample + 1e-12F - offset);
            sample -= offset;
        }
    }
}

void Track::limit() {
    // Up to KNEE nothing changes; above it the curve sets off at the same slope and levels out at
    // 0.75: 1.0 becomes about 0.735.
    constexpr float KNEE = 0.45F;
    constexpr float HEADROOM = 0.3F;
    for (Samples& side : _sides)
        for (float& sample : side)
            if (const float over = std::abs(sample) - KNEE; over > 0)
                sample = std::copysign(KNEE + HEADROOM * std::tanh(over / HEADROOM), sample);
}

void Track::reverberate(float amount, float size) {
    const float seconds = std::lerp(0.25F, 2.F, size);
    for (const std::size_t side : {0, 1}) {
        // Room for the echo to die away, needed first because echoOf returns as many samples as it
        // gets.
        _sides[side].resize(_sides[side].size() + framesIn(seconds));
        mixSide(side, echoOf(_sides[side], seconds, side * 37), 0, amount / 3, 0);
    }
}

void Track::wrap(std::size_t length) {
    for (Samples& side : _sides) {
        // With length 100, sample 230 lands on 30. The length must not be 0, which render sees to;
        // a shorter track is filled up with silence.
        for (std::size_t i = length; i < side.size(); ++i)
            side[i % length] += side[i];
        side.resize(length);
    }
}

void Track::trim(std::size_t longest) {
    const float inaudible = fromDecibels(-56);
    std::size_t length = std::min(frames(), longest);
    while (length > 0 && std::abs(_sides[0][length - 1]) + std::abs(_sides[1][length - 1]) < inaudible)
        --length;
    // The very last sample is multiplied by 0. Under four frames the fade is 0 and its loop does
    // not run.
    const std::size_t fade = length / 4;
    for (Samples& side : _sides) {
        side.resize(length);
        for (std::size_t i = 0; i < fade; ++i)
            side[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

std::string Track::wave() const {
    constexpr std::size_t FRAME_BYTES = 4;
    constexpr auto RATE = static_cast<std::size_t>(SAMPLE_RATE);
    std::string bytes = "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format, 8 of data heading, then the
    // samples.
    appendNumber(bytes, 36 + frames() * FRAME_BYTES, 4);
    bytes += "WAVEfmt ";
    appendNumber(bytes, 16, 4); // The size of this chunk.
    appendNumber(bytes, 1, 2);  // Plain PCM.
    appendNumber(bytes, _sides.size(), 2);
    appendNumber(bytes, RATE, 4);
    appendNumber(bytes, RATE * FRAME_BYTES, 4);
    appendNumber(bytes, FRAME_BYTES, 2);
    appendNumber(bytes, 16, 2); // Bits in a sample.
    bytes += "data";
    appendNumber(bytes, frames() * FRAME_BYTES, 4);
    // Left and right alternate. After limit, values stay within about 24575 either way, so they
    // fit 16 bits, and the cast turns -1 into FFFF.
    for (std::size_t i = 0; i < frames(); ++i)
        for (const Samples& side : _sides)
            appendNumber(bytes, static_cast<std::uint16_t>(std::lrint(side[i] * INT16_MAX)), 2);
    return bytes;
}

} // namespace bake
