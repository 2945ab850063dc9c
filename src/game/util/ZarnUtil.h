#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <vector>

namespace engine {
class Bitmap;
class DisplayObject;

} // namespace engine

namespace game {

/// The run's source of chance.
engine::Random& dice();

namespace ZarnUtil {

/// A position in a list of that size.
std::size_t randomIndex(std::size_t size);

/// As many swaps of two random places as the list is long.
template <typename List>
void shuffle(List& list) {
    for (std::size_t swaps = std::size(list); swaps > 0; --swaps) {
        const std::size_t a = randomIndex(std::size(list));
        std::swap(list[a], list[randomIndex(std::size(list))]);
    }
}

/// Removes the first element that equals the item.
template <typename T>
void find_delete(std::vector<T>& list, const T& item) {
    if (const auto found = std::find(list.begin(), list.end(), item); found != list.end())
        list.erase(found);
}

inline float getDistance(engine::Point a, engine::Point b) {
    return (b - a).length();
}

/// An opaque picture of a part of the stage, at one pixel a point.
[[nodiscard]] engine::Bitmap StageCapture(const engine::Rect& area);
/// The same of one object alone, without the pop-ups, hints or busy indicator that may lie over it.
[[nodiscard]] engine::Bitmap ObjectCapture(const engine::DisplayObject& object, const engine::Rect& area);

} // namespace ZarnUtil
} // namespace game
