/*
 * Checks matrix composition, inversion and bounding rectangles on one worked example.
 */
#include "engine/core/Geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Matrix, InverseUndoesACompositionAndAFlatOneHasNone) {
    // The rightmost factor applies first: (1, 1) is scaled to (2, -4), turned to (4, 2) and moved
    // to (14, -2).
    const Matrix m = Matrix::translation({10, -4}) * Matrix{0, 1, -1, 0} * Matrix::scaling(2, -4);
    EXPECT_EQ(m.apply(Point{1, 1}), (Point{14, -2}));
    EXPECT_EQ(m.inverse()->apply(Point{14, -2}), (Point{1, 1}));
    EXPECT_EQ(m.apply(Rect{0, 0, 1, 1}), (Rect{10, -4, 4, 2}));
    EXPECT_FALSE(Matrix::scaling(0, 1).inverse());
}

} // namespace
} // namespace engine
