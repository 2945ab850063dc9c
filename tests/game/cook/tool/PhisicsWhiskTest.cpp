/*
 * Drives the whisk with its grill tool directly, without any cooking around it: pieces are put in,
 * touch phases are passed to act, and ticks let the physics run. The stage holds the graphics
 * while the whisk moves and hides them, so a test can still look at a piece after the whisk has
 * dropped it. The checks cover the push of a held paddle, the limit of twenty pieces, the walls
 * and the memory used over thousands of pieces.
 */
#include "game/cook/tool/PhisicsWhisk.h"

#include "engine/display/Quad.h"
#include "support/EngineTest.h"
#include "support/Heap.h"

namespace game {
namespace {

using engine::Point;
using engine::Rect;
using engine::TouchPhase;

constexpr Rect GRILL_FIELD{55, 380, 370, 210};

class Whisking : public test::EngineTest {
protected:
    // All pieces start at the same spot, so several of them overlap at first and it is the physics
    // that has to part them.
    engine::DisplayObject& addPiece() {
        auto* graphic = stage().add<engine::Quad>(engine::Size{10, 10});
        whisk.init(*graphic, {.shape = engine::Shape::polygon(25, 55, 16), .at = {240, 490}, .mass = 2});
        return *graphic;
    }

    // Crosses the place where pieces are dropped in 46 moves, from x 100 to 325, with a tick after
    // each so that the paddle can meet the piece on the way.
    void sweep(float y = 492, float step = 5) {
        for (float x = 100; x < 330; x += step) {
            whisk.act(TouchPhase::Moved, {x, y});
            tick();
        }
    }

    PhisicsWhisk whisk{PhisicsWhisk::TOOL_GRILL};
};

TEST_F(Whisking, ThePaddlePushesPiecesOnlyWhileItIsHeld) {
    // The second round shows that the whisk can be used again after destroy, paddle included.
    for (int dish = 0; dish < 2; ++dish) {
        const auto& piece = addPiece();
        const Point dropped = piece.position();
        // No touch has begun yet, so these moves must not shift the piece at all.
        sweep();
        EXPECT_EQ(piece.position(), dropped);

        whisk.act(TouchPhase::Began, {100, 492});
        sweep();
        EXPECT_GT((piece.position() - dropped).length(), 30);
        whisk.destroy();
        EXPECT_FALSE(piece.visible());
        EXPECT_EQ(whisk.bodiesInSpace(), 0U) << "the paddle and the piece leave the space";
    }
}

TEST_F(Whisking, PiecesSpreadInsideTheWallsAndOneTooManyReplacesTheOldest) {
    const auto& oldest = addPiece();
    std::vector<const engine::DisplayObject*> others;
    // The first piece and these twenty make 21, one more than the whisk keeps.
    while (others.size() < 20) {
        others.push_back(&addPiece());
        player.wait(0.2s);
    }
    player.wait(2s);
    EXPECT_FALSE(oldest.visible());
    EXPECT_EQ(whisk.pieces(), 20U);
    EXPECT_EQ(whisk.bodiesInSpace(), 21U) << "twenty pieces and the resting paddle";
    for (const auto* piece : others)
        EXPECT_TRUE(GRILL_FIELD.contains(piece->position()));
    EXPECT_GT((others[18]->position() - others[19]->position()).length(), 45);
}

TEST_F(Whisking, NoShoveIsHardEnoughToPushAPieceThroughAWall) {
    std::vector<const engine::DisplayObject*> pieces;
    for (int i = 0; i < 8; ++i)
        pieces.push_back(&addPiece());
    whisk.act(TouchPhase::Began, {240, 490});
    for (int round = 0; round < 6; ++round)
        for (const Point far : {Point{-400, 490}, Point{900, 480}, Point{240, -300}, Point{230, 1200}}) {
            // The paddle is sent far outside in a single move and brought back the same way, the
            // hardest shove a finger can give. Six rounds of four directions make 24 of them.
            whisk.act(TouchPhase::Moved, far);
            player.wait(0.3s);
            whisk.act(TouchPhase::Moved, {240, 490});
            tick();
        }
    whisk.act(TouchPhase::Ended);
    player.wait(1s);
    for (const auto* piece : pieces)
        EXPECT_TRUE(GRILL_FIELD.contains(piece->position())) << piece->x() << ", " << piece->y();
}

TEST_F(Whisking, AThousandPiecesComeAndGoWithoutHoldingMore) {
    const auto play = [this](int pieces) {
        for (int i = 0; i < pieces; ++i) {
            addPiece();
            whisk.act(i % 2 == 0 ? TouchPhase::Began : TouchPhase::Moved, {100 + i % 7 * 40.0F, 490});
            tick();
            // Clearing after 25 pieces lets the limit of twenty be passed each time, so dropped
            // pieces are part of the measure as well as destroyed ones.
            if (i % 25 == 24)
                whisk.destroy();
        }
        // The whisk lets go of its pieces before their graphics are taken off the stage.
        whisk.destroy();
        while (!stage().children().empty())
            stage().children().back()->removeFromParent();
    };
    // The first thousand bring the memory to its working size; only growth after that counts. The
    // limit of 8192 bytes over 3000 more pieces is under 3 bytes a piece.
    play(1000);
    const std::size_t settled = test::heapInUse();
    for (int round = 0; round < 3; ++round)
        play(1000);
    // The space keeps a few more contacts ready as it meets busier moments; a piece that leaked would cost far more.
    EXPECT_LT(test::heapInUse(), settled + 8192);
}

} // namespace
} // namespace game
