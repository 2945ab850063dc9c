/*
 * Reads sound recipes from text. An unindented line opens a sound, and indented ones add layers to
 * it. Settings stay text until a reader asks for them by key; each request is noted, so
 * refuseUnusedSettings can reject misspelt keys, but only once all readers of the line have run.
 */
#include "bake/sound/Recipe.h"

#include "bake/Support.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bake {

float Curve::at(float place) const {
    // Points are evenly spaced and there must be at least one. For 0, 1, 0.5 the place 0.75 lies
    // 1.5 steps along and gives 0.75; a single point gives a constant.
    const float along = std::clamp(place, 0.F, 1.F) * static_cast<float>(points.size() - 1);
    const auto before = static_cast<std::size_t>(along);
    return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], along - std::floor(along));
}

RecipeLine::RecipeLine(const std::string& text) {
    // The blank is part of the mark, so a colon inside a word starts no phrase.
    const auto colon = text.find(" :");
    if (colon != std::string::npos)
        phrase = text.substr(colon + 2);
    for (const std::string& word : words(text.substr(0, colon))) {
        if (const auto equals = word.find('='); equals != std::string::npos)
            _settings[word.substr(0, equals)] = word.substr(equals + 1);
        else if (kind.empty())
            kind = word;
        else if (subject.empty())
            subject = word;
        else
            fail("\"" + word + "\" is not a setting");
    }
}

std::optional<std::string> RecipeLine::text(const std::string& key) const {
    // Noted even when the key is absent. This changes the line despite const, so two threads must
    // not query the same one at once.
    _used.insert(key);
    const auto found = _settings.find(key);
    return found == _settings.end() ? std::nullopt : std::optional{found->second};
}

std::optional<float> RecipeLine::number(const std::string& key) const {
    const auto value = text(key);
    return value ? std::optional{toNumber(*value)} : std::nullopt;
}

std::vector<float> RecipeLine::numbers(const std::string& key, char separator) const {
    std::vector<float> found;
    if (const auto value = text(key))
        for (const std::string& piece : split(*value, separator))
            found.push_back(toNumber(piece));
    return found;
}

Curve RecipeLine::curve(const std::string& key, std::optional<float> otherwise) const {
    if (auto points = numbers(key, '>'); !points.empty())
        return {std::move(points)};
    // Without a fallback the setting is required.
    if (!otherwise)
        fail(kind + " needs " + key + "=");
    return {{*otherwise}};
}

void RecipeLine::refuseUnusedSettings() const {
    for (const auto& [key, value] : _settings)
        if (!_used.contains(key))
            fail(kind + " has no use for " + key + "=" + value);
}

std::vector<Recipe> parseRecipes(const std::string& text) {
    std::vector<Recipe> recipes;
    std::istringstream lines{text};
    for (std::string line; std::getline(lines, line);) {
        const std::string content = trimmed(line);
        if (content.empty() || content.front() == '#')
            continue;
        // Tests the raw line, as trimming has removed the indent from the content.
        if (line.front() != ' ')
            recipes.push_back({RecipeLine{content}});
        else if (recipes.empty())
            fail("\"" + content + "\" belongs to no sound");
        else if (auto& layers = recipes.back().layers; content.front() == '|' && !layers.empty())
            layers.back().phrase += ' ' + content;
        else
            layers.emplace_back(content);
        // Collects trimmed lines without comments or blank ones, so editing those leaves the
        // source text unchanged.
        recipes.back().source += content + '\n';
    }
    return recipes;
}

} // namespace bake
