#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// The figures of one run, each beside the most that it should be.
class Report {
public:
    void add(std::string key, double value, std::optional<double> limit = std::nullopt);
    /// Told of each figure as it is added.
    void onFigure(std::function<void(const std::string& key)> listener) { _listener = std::move(listener); }

    /// The figures over their limits, by name.
    [[nodiscard]] std::vector<std::string> missed() const;

    void print() const;
    void writeJson(const std::string& path) const;

private:
    struct Figure {
        std::string key;
        double value;
        std::optional<double> limit;
    };

    std::vector<Figure> _figures;
    std::function<void(const std::string& key)> _listener;
};

} // namespace bench
