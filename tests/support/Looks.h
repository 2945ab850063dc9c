#pragma once

#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace test {

/// What a player sees of an object: one line for each picture on show, with its place, size and opacity.
using Look = std::vector<std::string>;

Look lookOf(const engine::DisplayObject& object);

} // namespace test
