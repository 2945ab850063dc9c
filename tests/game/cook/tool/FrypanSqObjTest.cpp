/*
 * Drives the square frying pan directly through its acts, with the rest of the cooking started
 * around it. The pan reports through the callback given to init, and the fixture counts those
 * reports: one for a finished butter spread, one for each tick of a roast. Butter is stamped by
 * position, while the turner takes real touches and pushes a piece held by the physics space. A
 * roast gets its pieces first and its turner afterwards, and destroy ends all of it until the next
 * init.
 */
#include "game/cook/tool/FrypanSqObj.h"

#include "game/cook/ProgressObj.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/tool/LayerMode.h"
#include "support/CookTest.h"

namespace game {
namespace {

using engine::Point;
using engine::Rect;
using test::Cook;
using ToolAct = FrypanSqObj::ToolAct;

// The pan's inside reaches from x 105 to 375 and from y 400 to 590; a piece's centre has to stay
// within it.
constexpr Rect FIELD{105, 400, 270, 190};
/// The butter's corner on the stage, and the size of one of its 64 cells.
constexpr Point BUTTER{103, 400};
// Eight cells each way, 34.25 points wide and 24 high.
constexpr engine::Size CELL{274.0F / 8, 192.0F / 8};

class SquarePan : public test::CookTest {
protected:
    void SetUp() override {
        // The pan belongs to the controller, so the cooking has to be started before pan() is
        // asked for it.
        startCooking();
        pan().init([this](int /*code*/, float /*value*/) { ++reports; });
    }

    static FrypanSqObj& pan() { return Cook::controller().cookware<FrypanSqObj>(); }
    static float bar() { return Cook::controller().progressObj().fraction(); }

    // Finds the first piece among the pan's children and throws if there is none, so a test fails
    // at once instead of using a missing piece.
    static const ChangeObj& piece() {
        for (const auto& child : pan().children())
            if (const auto* found = dynamic_cast<const ChangeObj*>(child.get()))
                return *found;
        throw std::runtime_error{"no piece"};
    }
    // The roasted look is the last child of the piece, laid over the raw one; its alpha shows how
    // far the roast has come.
    static float roasted() { return piece().children().back()->alpha(); }

    /// Stamps the middle of each cell in turn until the spread is done, and says how many it took.
    int spreadButter() {
        const int before = reports;
        // Goes row by row: stamp 9 falls in column 1 of row 1, at 103 + 1.5 * 34.25 = 154.375 and
        // 400 + 1.5 * 24 = 436. A result of 0 means that all 64 stamps brought no report.
        for (int i = 0; i < 64; ++i) {
            pan().stamp(BUTTER + Point{(static_cast<float>(i % 8) + 0.5F) * CELL.width,
                                       (static_cast<float>(i / 8) + 0.5F) * CELL.height});
            if (reports > before)
                return i + 1;
        }
        return 0;
    }

    int reports = 0;
};

TEST_F(SquarePan, ButterIsDoneOnTheSixtiethCellItTouchesAndCanBeSpreadAgain) {
    pan().act(ToolAct::Butter);
    EXPECT_EQ(bar(), 0);
    // The middle of the second cell in the second row: the stamp reaches that cell and its eight
    // neighbours, 9 of the 60 needed, so the bar stands at 0.15.
    pan().stamp(BUTTER + Point{CELL.width * 1.5F, CELL.height * 1.5F});
    EXPECT_NEAR(bar(), 9.0F / 60, 1e-6) << "a stamp touches every cell under it";
    pan().stamp(BUTTER + Point{CELL.width * 1.5F, CELL.height * 1.5F});
    EXPECT_NEAR(bar(), 9.0F / 60, 1e-6) << "covered cells count once";

    const int stamps = spreadButter();
    EXPECT_GT(stamps, 0);
    // Since a stamp covers several cells, 60 of them are touched well before 60 stamps are made.
    EXPECT_LT(stamps, 60);
    EXPECT_EQ(bar(), 1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(sounds.timesPlayed("mat_success"), 1);
    pan().stamp({240, 500});
    EXPECT_EQ(reports, 1) << "the spread finishes once";

    pan().act(ToolAct::Butter);
    EXPECT_EQ(bar(), 0);
    EXPECT_GT(spreadButter(), 0);
    EXPECT_EQ(reports, 2);
}

TEST_F(SquarePan, APieceRoastsByTimeAndNoFurther) {
    pan().act(ToolAct::AddRoastMat, 0, 0, {.mass = 2, .xRadius = 45, .yRadius = 45, .edges = 8});
    pan().act(ToolAct::Turner, turner::START, 30);
    EXPECT_EQ(reports, 1) << "the first tick comes at once";
    // Ticks come 0.1 s apart and the first at 0 s, so the 29th falls at 2.8 s and the 30th at 2.9
    // s. The two waits end at 2.85 s and 2.95 s, on either side of the last.
    player.wait(2.85s);
    EXPECT_EQ(reports, 29);
    EXPECT_LT(roasted(), 1);
    player.wait(0.1s);
    EXPECT_EQ(reports, 30);
    EXPECT_EQ(roasted(), 1);
    player.wait(2s);
    EXPECT_EQ(reports, 30);
}

TEST_F(SquarePan, TheTurnerPushesThePieceAboutAndRoastsItFasterButNeverOutOfThePan) {
    pan().act(ToolAct::AddRoastMat, 0, 0, {.mass = 2, .xRadius = 45, .yRadius = 45, .edges = 8});
    pan().act(ToolAct::Turner, turner::START, 100);
    // The turner first slides in, and a touch that begins before it has come to rest is ignored.
    player.wait(0.35s);
    player.press({300, 400});
    // The blade's point, 20 points below the finger, chases the piece; then the finger shoves it at the walls.
    for (int move = 0; move < 60 && reports < 100; ++move)
        player.moveTo(piece().position() + Point{move % 2 == 0 ? 4.0F : -4.0F, -20});
    EXPECT_GE(reports, 60);
    // One target beyond each of the four walls, left, right, top and bottom.
    for (const Point far : {Point{-300, 480}, Point{800, 480}, Point{240, -200}, Point{240, 1000}})
        player.moveTo(far, 0.2s);
    player.release();
    player.wait(10s);
    // Pushing and time both add reports, yet together they have to stop at exactly 100.
    EXPECT_EQ(reports, 100);
    EXPECT_EQ(roasted(), 1);
    EXPECT_TRUE(FIELD.contains(piece().position())) << piece().x() << ", " << piece().y();
    EXPECT_EQ(pan().children().back()->alpha(), 1) << "the steam is not the turner";
}

TEST_F(SquarePan, TheTurnerIgnoresATouchThatBeganWhileItSlidIn) {
    pan().act(ToolAct::AddRoastMat, 0, 0, {.mass = 2, .xRadius = 45, .yRadius = 45, .edges = 8});
    pan().act(ToolAct::Turner, turner::START, 100);
    player.wait(0.15s);
    // The turner is taken as the last child but one, so this test depends on the order in which
    // the pan adds its children.
    const engine::DisplayObject& turner = *pan().children()[pan().children().size() - 2];
    player.press(turner.position() + Point{0, -20});
    player.wait(0.3s);
    // The slide is over by now, with the finger still down from before its end; the moves that
    // follow must leave this position unchanged.
    const Point home = turner.position();
    for (int move = 0; move < 10; ++move)
        player.moveTo(piece().position() + Point{move % 2 == 0 ? 4.0F : -4.0F, -20});
    player.release();
    EXPECT_EQ(turner.position(), home) << "the turner stays where it came to rest";
}

TEST_F(SquarePan, DestroyEndsTheRoastTheTurnerAndThePieces) {
    pan().act(ToolAct::AddRoastMat, 0, 0, {});
    pan().act(ToolAct::Fog);
    pan().act(ToolAct::Turner, turner::START, 100);
    player.wait(0.5s);
    const int before = reports;
    pan().destroy();
    player.wait(2s);
    EXPECT_EQ(reports, before);
    EXPECT_EQ(pan().phisics().bodiesInSpace(), 0U);
    EXPECT_FALSE(pan().visible());

    // The pan must come back empty, with no turner or piece left from the roast that was broken
    // off.
    pan().init({});
    EXPECT_FALSE(test::Player::sees("turner0000"));
    EXPECT_FALSE(test::Player::sees("roastSqMat0"));
    pan().act(ToolAct::Turner, turner::START, 10);
    player.wait(2s);
    EXPECT_EQ(pan().phisics().bodiesInSpace(), 0U) << "a roast with no piece moves nothing";
}

} // namespace
} // namespace game
