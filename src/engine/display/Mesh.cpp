/*
 * Builds gradient shapes out of four-cornered patches, then measures and draws them. The two
 * builders walk neighbouring pairs of stops and lay one band of patches for each pair. Their
 * result goes to the constructor, after which the patches stay as they are.
 */
#include "engine/display/Mesh.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

std::vector<Mesh::Patch> Mesh::upright(Size size, std::span<const Stop> stops) {
    std::vector<Patch> patches;
    // Starts at the second stop, so three stops give two bands, and fewer than two give none.
    for (std::size_t stop = 1; stop < stops.size(); ++stop) {
        const Stop& from = stops[stop - 1];
        const Stop& to = stops[stop];
        patches.push_back({{{{0, from.at * size.height}, from.colour},
                            {{size.width, from.at * size.height}, from.colour},
                            {{size.width, to.at * size.height}, to.colour},
                            {{0, to.at * size.height}, to.colour}}});
    }
    return patches;
}

std::vector<Mesh::Patch> Mesh::disc(float radius, std::span<const Stop> stops, int sides) {
    std::vector<Patch> patches;
    const auto corner = [&](const Stop& stop, int side) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side) / static_cast<float>(sides);
        return Corner{{std::cos(angle) * radius * stop.at, std::sin(angle) * radius * stop.at}, stop.colour};
    };
    for (std::size_t stop = 1; stop < stops.size(); ++stop)
        for (int side = 0; side < sides; ++side) {
            const Corner innerFrom = corner(stops[stop - 1], side);
            const Corner outerFrom = corner(stops[stop], side);
            const Corner outerTo = corner(stops[stop], side + 1);
            // A band that starts at 0 has its inner corners in one point, so a triangle is enough.
            // Stops at 0, 0.5 and 1 with 8 sides give 8 triangles and 8 four-cornered patches.
            if (stops[stop - 1].at > 0)
                patches.push_back({innerFrom, outerFrom, outerTo, corner(stops[stop - 1], side + 1)});
            else
                patches.push_back(triangle(innerFrom, outerFrom, outerTo));
        }
    return patches;
}

Rect Mesh::boundsUnder(const Matrix& transform) const {
    // The empty rectangle still tells where the mesh stands; a sprite leaves it out of its own
    // bounds.
    if (_patches.empty())
        return {transform.tx, transform.ty, 0, 0};
    // Starts from a real corner, since starting from zero would stretch the bounds to the origin
    // of the target coordinates.
    Point low = transform.apply(_patches.front().front().at);
    Point high = low;
    for (const Patch& patch : _patches)
        for (const Corner& corner : patch) {
            const Point at = transform.apply(corner.at);
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Mesh::draw(Painter& painter, const DrawState& state) const {
    for (const Patch& patch : _patches)
        painter.fillPatch({patch[0].at, patch[1].at, patch[2].at, patch[3].at},
                          {patch[0].colour, patch[1].colour, patch[2].colour, patch[3].colour}, state);
}

} // namespace engine
