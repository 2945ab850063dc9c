#pragma once

#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace test {

/// What a player sees of an object: one line for each picture on show, with its place, size and opacity, and one for
/// each armature on show, with its take, how far the take has gone, its place, size and opacity.
using Look = std::vector<std::string>;

Look lookOf(const engine::DisplayObject& object);
/// The same, but without how far an armature on the clock has gone and where that leaves it, which time alone moves
/// on: for comparing moments that lie apart.
Look stillLookOf(const engine::DisplayObject& object);

/// What still goes on under an object that should be at rest, shown or not: armatures on the clock, clips that play,
/// and particles.
std::vector<std::string> leftRunning(const engine::DisplayObject& object);
/// The objects that listen for touches, shown or not; buttons always do.
std::vector<std::string> listeningForTouches(const engine::DisplayObject& object);

} // namespace test
