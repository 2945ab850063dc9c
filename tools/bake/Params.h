#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// The parameters in force at a place in the sources, starting with the game's palette.
class Params {
public:
    void set(const std::string& name, std::string value) { _values[name] = std::move(value); }
    [[nodiscard]] bool has(const std::string& name) const { return _values.contains(name); }
    [[nodiscard]] const std::string& get(const std::string& name) const;

    /// Replaces each {name}, {sum} and {colour|filter} of a text.
    [[nodiscard]] std::string fill(std::string_view text) const;

private:
    [[nodiscard]] std::string evaluate(std::string_view expression) const;

    std::map<std::string, std::string> _values;
};

/// A colour's "shade", "light", "pale" or "line".
[[nodiscard]] std::string filteredColour(const std::string& colour, const std::string& filter);

} // namespace bake
