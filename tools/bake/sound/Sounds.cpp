#include "bake/sound/Sounds.h"

#include "bake/sound/Layer.h"
#include "bake/sound/Orchestra.h"

#include <mutex>
#include <numeric>

namespace bake {
namespace {

/// Part of every cache key. Raise it when the same recipe is to sound different.
constexpr std::string_view REVISION = "2";

/// How the sounds of one kind are measured and how loud they are made, so that they sit well together.
struct Mastering {
    float decibels;
    float window; ///< The seconds over which loudness is judged.
    bool loops;
};

const std::map<std::string, Mastering> KINDS{
    {"effect", {.decibels = -17, .window = 0.1F, .loops = false}},
    {"loop", {.decibels = -22, .window = 0.5F, .loops = true}},
    {"tune", {.decibels = -26.5F, .window = 1, .loops = true}},
};

/// The sound font is loaded once, and only when a recipe that uses it has changed.
Track playNotes(const std::string& instrument, const std::vector<Note>& notes) {
    static std::mutex turn;
    const std::scoped_lock lock{turn};
    static Orchestra orchestra;
    return orchestra.play(instrument, notes);
}

/// Every layer is first brought to the same loudness, so that its gain alone says how it stands to the others.
Track mixLayers(const Recipe& recipe, const Score& score, const Mastering& mastering, std::size_t loopFrames) {
    const std::string& name = recipe.heading.subject;
    engine::Random random{std::accumulate(name.begin(), name.end(), std::uint64_t{},
                                          [](std::uint64_t seed, char letter) { return seed * 131 + letter; })};
    Track mix;
    for (const RecipeLine& layer : recipe.layers) {
        if (layer.kind == "chords")
            continue;
        const Track track = layer.kind == "notes" ? playNotes(layer.subject, score.notesOf(layer, random))
                                                  : renderLayer(layer, loopFrames, random);
        const float loudness = track.loudness(mastering.window);
        if (!(loudness > 1e-5F))
            fail(layer.kind + " " + layer.subject + " is silent");
        mix.add(track, fromDecibels(layer.number("gain", 0)) / loudness, layer.number("pan", 0));
        layer.refuseUnusedSettings();
    }
    return mix;
}

std::string render(const Recipe& recipe) {
    const RecipeLine& heading = recipe.heading;
    if (!KINDS.contains(heading.kind) || recipe.layers.empty())
        fail("a sound is an effect, a loop or a tune, with layers below it");
    const Mastering& mastering = KINDS.at(heading.kind);
    const Score score{recipe};
    const std::size_t frames = framesIn(heading.number("length").value_or(mastering.loops ? score.seconds() : 4));
    if (frames == 0)
        fail("a loop needs length= or chords");

    Track track = mixLayers(recipe, score, mastering, mastering.loops ? frames : 0);
    track.removeOffset();
    track.reverberate(heading.number("room", 0.1F), heading.number("size", 0.1F));
    if (mastering.loops)
        track.wrap(frames);
    track.amplify(fromDecibels(mastering.decibels + heading.number("level", 0)) / track.loudness(mastering.window));
    track.limit();
    if (!mastering.loops)
        track.trim(frames);
    heading.refuseUnusedSettings();
    return track.wave();
}

/// Runs the work, and says in any failure where it happened.
void blaming(const std::string& place, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& problem) {
        fail(place + ": " + problem.what());
    }
}

} // namespace

void bakeSounds(const Folders& folders) {
    std::vector<std::pair<std::string, Recipe>> recipes;
    std::set<std::string> names;
    for (const fs::path& file : filesBelow(folders.sources / "sounds"))
        blaming(file, [&] {
            for (Recipe& recipe : parseRecipes(readFile(file))) {
                if (!names.insert(recipe.heading.subject).second)
                    fail("a second sound is called " + recipe.heading.subject);
                recipes.emplace_back(file, std::move(recipe));
            }
        });

    inParallel(recipes.size(), [&](std::size_t index) {
        const Recipe& recipe = recipes[index].second;
        const std::string& name = recipe.heading.subject;
        blaming(recipes[index].first + ": " + name, [&] {
            const std::string key = "sound-" + fingerprint(std::string{REVISION} + recipe.source);
            writeFile(folders.output / "sounds" / (name + ".wav"),
                      cached(folders, key, [&] { return render(recipe); }));
        });
    });
}

} // namespace bake
