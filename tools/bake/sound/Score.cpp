/*
 * Turns the phrase text of a "notes" layer into timed MIDI notes. The constructor gathers tempo,
 * bar length, swing and the bars of chords, which the other methods only read. From there notesOf
 * leads: arrange lays out the events that parsePhrase finds, keysOf resolves their names against
 * the chord of the moment, and swung shifts steps before they become seconds.
 */
#include "bake/sound/Score.h"

#include "bake/Support.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int OCTAVE = 12;

const std::map<std::string, int> DRUMS{
    {"kick", 36},     {"rim", 37},        {"brush", 38},  {"clap", 39},     {"hat", 42},
    {"crash", 49},    {"tambourine", 54}, {"splash", 55}, {"bongo", 60},    {"lowbongo", 61},
    {"cabasa", 69},   {"claves", 75},     {"block", 76},  {"lowblock", 77}, {"mutetriangle", 80},
    {"triangle", 81}, {"shaker", 82},     {"jingle", 83}, {"belltree", 84},
};

/// Takes a letter and any sharp or flat off the front of a name, as semitones above C.
int takePitchClass(std::string& name) {
    // The place in the string is the semitone, with blanks for the black keys: G is 7. The '?'
    // sends an empty name to fail, so name[1] below is at worst the terminating null.
    const auto letter = std::string_view{"C D EF G A B"}.find(name.empty() ? '?' : name.front());
    if (letter == std::string_view::npos)
        fail("\"" + name + "\" names no note");
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    name.erase(0, accidental == 0 ? 1 : 2);
    return static_cast<int>(letter) + accidental;
}

int keyOf(std::string name) {
    const int pitchClass = takePitchClass(name);
    return pitchClass + OCTAVE * (static_cast<int>(toNumber(name)) + 1);
}

// C++ keeps the sign of a negative remainder, hence the second round: from 60, pitch class 7 gives
// -53 % 12 = -5, then 7, so key 67.
int firstKeyFrom(int lowest, int pitchClass) {
    return lowest + ((pitchClass - lowest) % OCTAVE + OCTAVE) % OCTAVE;
}

} // namespace

// A step is half a beat: tempo 120 gives 0.25 seconds, and a bar of 8 steps lasts 2.
Score::Score(const Recipe& recipe)
    : _step(30. / recipe.heading.number("tempo", 120)), _stepsInBar(recipe.heading.number("bar", 8)),
      _swing(recipe.heading.number("swing", 0)) {
    for (const RecipeLine& layer : recipe.layers) {
        if (layer.kind != "chords")
            continue;
        for (const std::string& bar : split(layer.phrase, '|')) {
            if (bar.empty())
                continue;
            auto& chords = _bars.emplace_back();
            for (const std::string& name : words(bar))
                chords.push_back(parseChord(name));
        }
    }
}

Score::Chord Score::parseChord(const std::string& name) {
    static const std::map<std::string, std::vector<int>> QUALITIES{
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    std::string quality = name;
    const int root = takePitchClass(quality);
    if (!QUALITIES.contains(quality))
        fail("\"" + name + "\" names no chord");
    return {root, QUALITIES.at(quality)};
}

std::vector<Score::Event> Score::parsePhrase(const std::string& phrase) const {
    std::vector<Event> events;
    double at = 0;
    for (const std::string& word : words(phrase)) {
        if (word == "|") {
            // The count leaves 0 only once there is an event, so back() has something to return
            // and a leading bar line passes.
            if (std::fmod(at, _stepsInBar) != 0)
                fail("the bar that ends with " + events.back().pitches + " at step " + toText(at) + " does not add up");
            continue;
        }
        const int accent = word.front() == '!' ? 1 : word.front() == '~' ? -1 : 0;
        const auto pieces = split(word.substr(accent == 0 ? 0 : 1), ':');
        events.push_back({pieces[0], at, pieces.size() > 1 ? toNumber(pieces[1]) : 1, accent});
        at += events.back().steps;
    }
    // arrange counts on this check: it calls phrase.back() and moves on by the phrase's length,
    // which must be above 0 for its loop to end.
    if (at <= 0)
        fail("notes needs a phrase after \" :\"");
    return events;
}

std::vector<Score::Event> Score::arrange(const RecipeLine& layer) const {
    auto phrase = parsePhrase(layer.phrase);
    const auto ranges = layer.text("bars");
    if (!ranges)
        return phrase;
    const double length = phrase.back().at + phrase.back().steps;
    std::vector<Event> events;
    for (const std::string& range : split(*ranges, ',')) {
        // With 8 steps to a bar, "1-4,9" covers steps 0 to 32 and 64 to 72. The phrase starts
        // afresh in each range, and what would begin at or past the end is dropped.
        const auto bars = split(range, '-');
        const double end = toNumber(bars.back()) * _stepsInBar;
        for (double start = (toNumber(bars.front()) - 1) * _stepsInBar; start < end; start += length)
            for (Event event : phrase)
                if (event.at += start; event.at < end)
                    events.push_back(event);
    }
    return events;
}

const Score::Chord& Score::chordAt(double step) const {
    // With 8 steps and two chords to a bar, step 13 is bar 1.625: index 1, then 0.625 * 2 = 1.25,
    // its second chord.
    const double bar = step / _stepsInBar;
    if (bar >= static_cast<double>(_bars.size()))
        fail("there is no chord at step " + toText(step));
    const auto& chords = _bars[static_cast<std::size_t>(bar)];
    return chords[static_cast<std::size_t>(std::fmod(bar, 1) * static_cast<double>(chords.size()))];
}

std::vector<int> Score::keysOf(const Event& event, int lowest) const {
    // Which tone of the chord a degree is, and how many octaves up.
    static const std::map<std::string, std::pair<std::size_t, int>> DEGREES{
        {"-5", {2, -1}}, {"1", {0, 0}}, {"3", {1, 0}}, {"5", {2, 0}}, {"8", {0, 1}}, {"10", {1, 1}}, {"12", {2, 1}}};
    std::vector<int> keys;
    for (const std::string& pitch : split(event.pitches, '+')) {
        if (pitch == "*") {
            // Each tone is folded by itself into the octave from lowest up, which can invert the
            // chord: G from 60 gives 67, 71 and 62.
            const Chord& chord = chordAt(event.at);
            for (const int interval : chord.intervals)
                keys.push_back(firstKeyFrom(lowest, chord.root + interval));
        } else if (DEGREES.contains(pitch)) {
            const Chord& chord = chordAt(event.at);
            const auto [tone, octaves] = DEGREES.at(pitch);
            // Only the root is folded here: over G from 60, "-5" is 67 + 7 - 12 = 62.
            keys.push_back(firstKeyFrom(lowest, chord.root) + chord.intervals[tone] + octaves * OCTAVE);
        } else if (pitch != "r") {
            keys.push_back(DRUMS.contains(pitch) ? DRUMS.at(pitch) : keyOf(pitch));
        }
    }
    return keys;
}

double Score::swung(double step) const {
    // Even steps stay, odd ones move by all of _swing and those between by a share: with 0.3, step
    // 1 lands on 1.3 and step 1.5 on 1.65.
    return step + _swing * (1 - std::abs(std::fmod(step, 2) - 1));
}

std::vector<Note> Score::notesOf(const RecipeLine& layer, engine::Random& random) const {
    const double step = layer.number("step").value_or(_step);
    const double offset = layer.number("at", 0);
    const double gate = layer.number("gate", 0.95F);
    const double strum = layer.number("strum", 0);
    const int transpose = static_cast<int>(layer.number("transpose", 0));
    const int velocity = static_cast<int>(layer.number("velocity", 88));
    const int lowest = keyOf(layer.text("from").value_or("C4"));

    std::vector<Note> notes;
    for (const Event& event : arrange(layer)) {
        auto keys = keysOf(event, lowest);
        // Sorted so that a strum runs from the lowest key up; keysOf promises no such order.
        std::sort(keys.begin(), keys.end());
        double start = offset + swung(event.at) * step;
        const double length = (swung(event.at + event.steps) - swung(event.at)) * step * gate;
        // A player leans on the beat, and never strikes twice alike.
        const int touch = velocity + 18 * event.accent + (std::fmod(event.at, 2) == 0 ? 3 : -3) + random.below(7) - 3;
        for (const int key : keys) {
            notes.push_back({start, length, key + transpose, std::clamp(touch, 1, 127)});
            start += strum;
        }
    }
    return notes;
}

} // namespace bake
