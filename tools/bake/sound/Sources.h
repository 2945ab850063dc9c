#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Track.h"
#include "engine/core/Random.h"

namespace bake {

/// What differs between the copies of one layer.
struct Grain {
    std::size_t frames;
    float detune; ///< Multiplies every frequency.
    engine::Random& random;
};

/// The raw sound of a "noise", "tone", "voice", "strike" or "bubble" layer, before its envelope.
Samples synthesise(const RecipeLine& layer, const Grain& grain);

} // namespace bake
