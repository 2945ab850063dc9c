#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bake {

/// Values spread evenly over the life of a sound, written "200>800>400".
struct Curve {
    std::vector<float> points;

    /// The value at a place from 0 to 1.
    [[nodiscard]] float at(float place) const;
};

/// One line of a recipe: "kind subject key=value ... : phrase". It notes which settings were asked for, so that a
/// misspelt one is an error and not a silent default.
class RecipeLine {
public:
    explicit RecipeLine(const std::string& text);

    std::string kind;
    std::string subject;
    std::string phrase;

    [[nodiscard]] std::optional<std::string> text(const std::string& key) const;
    [[nodiscard]] std::optional<float> number(const std::string& key) const;
    [[nodiscard]] float number(const std::string& key, float otherwise) const {
        return number(key).value_or(otherwise);
    }
    /// Numbers with commas between them; none when the setting is absent.
    [[nodiscard]] std::vector<float> list(const std::string& key) const { return numbers(key, ','); }
    [[nodiscard]] Curve curve(const std::string& key, std::optional<float> otherwise = {}) const;

    void refuseUnusedSettings() const;

private:
    [[nodiscard]] std::vector<float> numbers(const std::string& key, char separator) const;

    std::map<std::string, std::string> _settings;
    mutable std::set<std::string> _used;
};

/// How one sound is made: a heading that names it, and the indented layers below.
struct Recipe {
    RecipeLine heading;
    std::vector<RecipeLine> layers;
    std::string source; ///< Its lines as written, to tell when it has changed.
};

std::vector<Recipe> parseRecipes(const std::string& text);

} // namespace bake
