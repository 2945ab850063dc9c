#pragma once

#include "bake/sound/Recipe.h"
#include "engine/core/Random.h"

namespace bake {

struct Note {
    double start = 0; ///< In seconds.
    double length = 0;
    int key = 0; ///< As in MIDI: middle C is 60.
    int velocity = 0;
};

/// The beat and the chords of a sound, which turn the phrase of a "notes" layer into notes. A phrase counts in
/// steps; in a tune a step is a quaver.
class Score {
public:
    explicit Score(const Recipe& recipe);

    /// The length of a tune, by its chords.
    [[nodiscard]] double seconds() const { return static_cast<double>(_bars.size()) * _stepsInBar * _step; }
    [[nodiscard]] std::vector<Note> notesOf(const RecipeLine& layer, engine::Random& random) const;

private:
    struct Chord {
        int root = 0;
        std::vector<int> intervals; ///< Of the root, third, fifth and any seventh.
    };

    /// One word of a phrase, at its place in steps.
    struct Event {
        std::string pitches;
        double at = 0;
        double steps = 1;
        int accent = 0;
    };

    static Chord parseChord(const std::string& name);
    [[nodiscard]] std::vector<Event> parsePhrase(const std::string& phrase) const;
    /// Lays a phrase again and again over the bars that the layer names.
    [[nodiscard]] std::vector<Event> arrange(const RecipeLine& layer) const;
    [[nodiscard]] const Chord& chordAt(double step) const;
    [[nodiscard]] std::vector<int> keysOf(const Event& event, int lowest) const;
    [[nodiscard]] double swung(double step) const;

    double _step;
    double _stepsInBar;
    double _swing;
    std::vector<std::vector<Chord>> _bars;
};

} // namespace bake
