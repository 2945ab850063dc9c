#pragma once

#include "engine/core/Colour.h"
#include "engine/display/DisplayObject.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

/// Patches whose corners each have a colour of their own, blended smoothly across them. Nothing is sampled from a
/// picture, so a large soft shape that turns costs far less to draw than a picture of it would; but every patch costs
/// about as much as some hundreds of pixels, so a mesh should have few.
class Mesh : public DisplayObject {
public:
    struct Corner {
        Point at;
        Colour colour;
    };
    /// Four corners in turn around it, the first and third of which are joined. A triangle repeats its last corner.
    using Patch = std::array<Corner, 4>;
    /// A colour along a gradient, from 0 at its start to 1 at its end.
    struct Stop {
        float at;
        Colour colour;
    };

    [[nodiscard]] static Patch triangle(const Corner& a, const Corner& b, const Corner& c) { return {a, b, c, c}; }
    /// A rectangle whose colour runs through the stops from its top down.
    [[nodiscard]] static std::vector<Patch> upright(Size size, std::span<const Stop> stops);
    /// A disc whose colour runs through the stops from its middle out, as a polygon of so many sides.
    [[nodiscard]] static std::vector<Patch> disc(float radius, std::span<const Stop> stops, int sides);

    explicit Mesh(std::vector<Patch> patches) : _patches(std::move(patches)) {}

    [[nodiscard]] Rect boundsUnder(const Matrix& transform) const override;

protected:
    void draw(Painter& painter, const DrawState& state) const override;

private:
    std::vector<Patch> _patches;
};

} // namespace engine
