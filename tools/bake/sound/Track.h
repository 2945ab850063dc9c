#pragma once

#include <array>
#include <string>
#include <vector>

namespace bake {

inline constexpr float SAMPLE_RATE = 44100;

using Samples = std::vector<float>;

[[nodiscard]] std::size_t framesIn(double seconds);
[[nodiscard]] float fromDecibels(float decibels);

/// A stretch of stereo sound that grows to hold whatever is mixed into it.
class Track {
public:
    Track() = default;
    Track(Samples left, Samples right) : _sides{std::move(left), std::move(right)} {}

    [[nodiscard]] std::size_t frames() const { return _sides[0].size(); }

    /// `pan` runs from -1 (left) to 1 (right).
    void add(const Samples& mono, std::size_t start, float gain, float pan);
    void add(const Track& other, float gain, float pan);

    /// The strength of the loudest stretch of that many seconds, weighted as the ear hears it.
    [[nodiscard]] float loudness(float window) const;
    void amplify(float gain);
    /// Takes out what is too low to hear: some instruments sit off centre.
    void removeOffset();
    /// Rounds off the peaks, so that no sample nears full scale.
    void limit();

    /// Adds the echo of a room; `size` from 0 to 1 lengthens it.
    void reverberate(float amount, float size);
    /// Lays what rings past the end over the beginning, so that the track joins itself.
    void wrap(std::size_t length);
    /// Cuts off the inaudible tail, and anything past `longest`, with a fade.
    void trim(std::size_t longest);

    /// As a 16-bit WAV file.
    [[nodiscard]] std::string wave() const;

private:
    void mixSide(std::size_t side, const Samples& samples, std::size_t start, float gain, float pan);

    std::array<Samples, 2> _sides;
};

} // namespace bake
