#pragma once

#include <algorithm>
#include <random>
#include <vector>

namespace server {

/// The server's chance: which photos are paired, which kitchens are offered, what a video pays.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _source(seed) {}

    int between(int low, int high) { return std::uniform_int_distribution{low, high}(_source); }

    /// Up to `count` of the items, in random order.
    template <typename T>
    std::vector<T> draw(std::vector<T> items, std::size_t count) {
        std::shuffle(items.begin(), items.end(), _source);
        items.resize(std::min(count, items.size()));
        return items;
    }

private:
    std::mt19937_64 _source;
};

} // namespace server
