/*
 * Builds the 3 by 4 matrices that recolour a picture and multiplies them, so that several changes
 * come to a single matrix.
 */
#include "engine/render/Filter.h"

namespace engine {

ColourMatrix ColourMatrix::saturation(float change) {
    // Each row's weights sum to 1, so greys stay as they are: a change of 1 gives red 1.701,
    // -0.587 and -0.114, while -1 leaves the plain grey weights in every row.
    const Row grey{-0.299F * change, -0.587F * change, -0.114F * change, 0};
    ColourMatrix matrix{{grey, grey, grey}};
    for (std::size_t channel = 0; channel < 3; ++channel)
        matrix.rows[channel][channel] += 1 + change;
    return matrix;
}

ColourMatrix ColourMatrix::brightness(float change) {
    return {{{{1, 0, 0, change}, {0, 1, 0, change}, {0, 0, 1, change}}}};
}

ColourMatrix ColourMatrix::tint(Colour colour, float strength) {
    const float kept = 1 - strength;
    return {
        {{{kept, 0, 0, colour.r * strength}, {0, kept, 0, colour.g * strength}, {0, 0, kept, colour.b * strength}}}};
}

ColourMatrix operator*(const ColourMatrix& outer, const ColourMatrix& inner) {
    ColourMatrix product;
    for (std::size_t row = 0; row < 3; ++row) {
        // The outer constant is added once; column 3 of the loop passes the inner constants
        // through the outer weights.
        product.rows[row] = {0, 0, 0, outer.rows[row][3]};
        for (std::size_t column = 0; column < 4; ++column)
            for (std::size_t channel = 0; channel < 3; ++channel)
                product.rows[row][column] += outer.rows[row][channel] * inner.rows[channel][column];
    }
    return product;
}

} // namespace engine
