#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Track.h"
#include "engine/core/Random.h"

namespace bake {

/// A synthesised layer: its source under an envelope, once, at given times, or scattered as a crowd. In a loop of
/// `loopFrames`, a layer with no length of its own runs steadily from end to end.
Track renderLayer(const RecipeLine& layer, std::size_t loopFrames, engine::Random& random);

} // namespace bake
