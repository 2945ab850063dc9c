#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

#include <array>
#include <variant>

namespace engine {

/// A soft black copy of an object's outline, drawn under it. Its measures are the object's points.
struct DropShadow {
    Point offset{2.83F, 2.83F};
    float alpha = 0.5F;
    float blur = 1;
};

/// Recolours an object. Each row gives a new channel as a sum of the old red, green and blue and a constant.
struct ColourMatrix {
    using Row = std::array<float, 4>;
    std::array<Row, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    /// -1 is grey, 0 leaves the colours alone and 1 doubles their strength.
    static ColourMatrix saturation(float change);
    /// -1 is black and 1 is white.
    static ColourMatrix brightness(float change);
    /// Moves every colour towards one; at strength 1 only the outline is left. Tween it with `tweenValue`.
    static ColourMatrix tint(Colour colour, float strength);

    friend bool operator==(const ColourMatrix&, const ColourMatrix&) = default;

    /// The matrix that applies `inner` first and `outer` second.
    friend ColourMatrix operator*(const ColourMatrix& outer, const ColourMatrix& inner);
};

/// What `DisplayObject::setFilter` takes.
struct Filter : std::variant<DropShadow, ColourMatrix> {
    using variant::variant;
};

} // namespace engine
