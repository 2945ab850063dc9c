#include "game/cook/tool/PhisicsWhisk.h"

#include "engine/display/Quad.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Point;
using engine::TouchPhase;

class Whisking : public test::EngineTest {
protected:
    engine::DisplayObject& addPiece() {
        auto* graphic = stage().add<engine::Quad>(engine::Size{10, 10});
        whisk.init(*graphic, {.shape = engine::Shape::polygon(25, 25, 16), .at = {240, 490}, .mass = 2});
        return *graphic;
    }

    void sweep() {
        for (float x = 100; x < 330; x += 5) {
            whisk.act(TouchPhase::Moved, {x, 492});
            tick();
        }
    }

    PhisicsWhisk whisk{PhisicsWhisk::TOOL_GRILL};
};

TEST_F(Whisking, ThePaddlePushesPiecesOnlyWhileItIsHeld) {
    for (int dish = 0; dish < 2; ++dish) {
        const auto& piece = addPiece();
        const Point dropped = piece.position();
        sweep();
        EXPECT_EQ(piece.position(), dropped);

        whisk.act(TouchPhase::Began, {100, 492});
        sweep();
        EXPECT_GT((piece.position() - dropped).length(), 30);
        whisk.destroy();
        EXPECT_FALSE(piece.visible());
    }
}

TEST_F(Whisking, PiecesSpreadInsideTheWallsAndOneTooManyReplacesTheOldest) {
    const auto& oldest = addPiece();
    std::vector<const engine::DisplayObject*> others;
    while (others.size() < PhisicsWhisk::MAX_PIECES) {
        others.push_back(&addPiece());
        player.wait(0.2s);
    }
    player.wait(2s);
    EXPECT_FALSE(oldest.visible());
    for (const auto* piece : others)
        EXPECT_TRUE((engine::Rect{55, 380, 370, 210}.contains(piece->position())));
    EXPECT_GT((others[18]->position() - others[19]->position()).length(), 45);
}

} // namespace
} // namespace game
