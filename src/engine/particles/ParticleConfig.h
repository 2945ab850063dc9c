#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/render/BlendMode.h"

#include <string_view>

namespace engine {

/// How an emitter throws its particles and what becomes of them. Its XML reads
///
///     <particles name="Sparkle" count="40" life="0.8 0.2" spread="10 4" angle="-90 30" speed="120 40"
///                gravity="0 300" drag="1" size="24 6" endSize="4" turn="0 180" spin="0 200"
///                colour="1 1 1 1" endColour="1 1 1 0" blend="add" radial="-80" rim="2" gloss="0.25"/>
///
/// where a second number is how far each particle may differ from the first. Angles are degrees clockwise from the
/// right, and sizes are widths in points.
struct ParticleConfig {
    struct Varied {
        float value = 0;
        float variance = 0;
    };

    /// The description of that name among the children of the document's root. Fails at once when there is none.
    static ParticleConfig fromXml(std::string_view xml, std::string_view name);

    int count = 50; ///< The most that live at once; a running emitter throws that many in one lifespan.
    Varied lifespan{1};
    Point spread;
    Varied angle;
    Varied speed;
    Point gravity;
    float radial = 0; ///< An acceleration away from the emitter.
    float drag = 0;
    Varied size{16};
    Varied endSize{16};
    Varied turn;
    Varied spin;
    Colour colour;
    Colour endColour;
    /// A darker edge of this width lies under all the particles, so that those that overlap read as one liquid.
    float rim = 0;
    /// A white gleam of this fraction of a particle's size lies over them all, and they glow as if lit through.
    float gloss = 0;
    BlendMode blend = BlendMode::Inherit;
};

} // namespace engine
