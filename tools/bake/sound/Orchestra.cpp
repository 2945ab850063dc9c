/*
 * Renders notes through FluidSynth into stereo samples. The synthesiser and its font are set up
 * once and shared by all calls to play, which therefore must not run at the same time on one
 * Orchestra. changesOf turns notes into a sorted list of key changes; play renders up to each
 * change, applies it, and at the end silences the channel for the next call.
 */
#include "bake/sound/Orchestra.h"

#include "bake/Support.h"

#include <fluidsynth.h>

#include <algorithm>

namespace bake {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
/// The synthesiser renders whole blocks. Keeping to them leaves nothing of one part over for the next.
constexpr std::size_t BLOCK = 64;
// Seconds rendered after the last key change.
constexpr double RINGING = 2;

struct Preset {
    int program;
    int bank = 0;
};

// Programs count from 0. FluidSynth keeps percussion kits in bank 128.
const std::map<std::string, Preset> INSTRUMENTS{
    {"celesta", {8}},       {"glockenspiel", {9}}, {"musicbox", {10}},   {"vibraphone", {11}}, {"marimba", {12}},
    {"xylophone", {13}},    {"accordion", {21}},   {"guitar", {24}},     {"bass", {32}},       {"pizzicato", {45}},
    {"harp", {46}},         {"timpani", {47}},     {"strings", {48}},    {"trumpet", {56}},    {"tuba", {58}},
    {"mutedtrumpet", {59}}, {"horn", {60}},        {"bassoon", {70}},    {"clarinet", {71}},   {"piccolo", {72}},
    {"flute", {73}},        {"kalimba", {108}},    {"drums", {40, 128}},
};

struct KeyChange {
    std::size_t frame;
    int velocity; ///< 0 lets the key go.
    int key;

    // Compares in the order of the fields, which must stay: at the same frame velocity 0 sorts
    // first, so a repeated key is let go before it is struck again, not cut off at once.
    auto operator<=>(const KeyChange&) const = default;
};

std::vector<KeyChange> changesOf(const std::vector<Note>& notes) {
    // Rounds down to a whole block: frame 1000 becomes 960.
    const auto frameAt = [](double seconds) { return framesIn(seconds) / BLOCK * BLOCK; };
    std::vector<KeyChange> changes;
    for (const Note& note : notes) {
        changes.push_back({frameAt(note.start), note.velocity, note.key});
        // A note lasts at least one block. Otherwise its release could fall on its own first
        // frame, sort before the strike and leave the key held.
        changes.push_back({std::max(frameAt(note.start + note.length), frameAt(note.start) + BLOCK), 0, note.key});
    }
    std::sort(changes.begin(), changes.end());
    // One change more, of a key that nobody holds, lets the last note ring out.
    changes.push_back({(changes.empty() ? 0 : changes.back().frame) + frameAt(RINGING), 0, 0});
    return changes;
}

} // namespace

Orchestra::Orchestra() : _settings(new_fluid_settings(), delete_fluid_settings), _synth(nullptr, delete_fluid_synth) {
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
    for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
        fluid_settings_setint(_settings.get(), off, 0);
    // The settings must be complete before the synthesiser is made from them. As the later member
    // it is also destroyed first, while they still exist.
    _synth.reset(new_fluid_synth(_settings.get()));
    _font = fluid_synth_sfload(_synth.get(), SOUND_FONT, 0);
    if (_font == FLUID_FAILED)
        fail(std::string{"cannot load "} + SOUND_FONT);
}

Track Orchestra::play(const std::string& instrument, const std::vector<Note>& notes) {
    const auto preset = INSTRUMENTS.find(instrument);
    if (preset == INSTRUMENTS.end() ||
        fluid_synth_program_select(_synth.get(), 0, _font, preset->second.bank, preset->second.program) != FLUID_OK)
        fail("no instrument is called \"" + instrument + "\"");

    const auto changes = changesOf(notes);
    // There is always a last change, even without notes, and its frame is the track's full length.
    Samples left(changes.back().frame);
    Samples right(left.size());
    int done = 0;
    for (const KeyChange& change : changes) {
        const int frames = static_cast<int>(change.frame) - done;
        fluid_synth_write_float(_synth.get(), frames, left.data(), done, 1, right.data(), done, 1);
        done += frames;
        // A note-on with velocity 0 counts as a release in MIDI, so one call serves both kinds of
        // change.
        fluid_synth_noteon(_synth.get(), 0, change.key, change.velocity);
    }

    fluid_synth_all_sounds_off(_synth.get(), 0);
    Samples discarded(BLOCK);
    // Voices end only as the synthesiser renders, so one block is run and thrown away.
    fluid_synth_write_float(_synth.get(), BLOCK, discarded.data(), 0, 1, discarded.data(), 0, 1);
    return {std::move(left), std::move(right)};
}

} // namespace bake
