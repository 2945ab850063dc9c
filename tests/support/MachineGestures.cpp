#include "support/MachineGestures.h"

#include "support/Cook.h"
#include "support/StoveGestures.h"

#include <stdexcept>

namespace test {

using engine::Point;

namespace {

/// Waits until the act takes touches, and a moment more for what it brings in to settle.
void reach(Cook& cook, std::string_view act) {
    cook.waitForAct(act);
    cook.player.wait(0.35s);
}

void shakeOut(Cook& cook, std::string_view act, Point shaker) {
    reach(cook, act);
    shake(cook.player, shaker, 6);
    cook.player.release();
    cook.player.waitUntil([act] { return Cook::nowAct() != act; });
}

} // namespace

void grill(Cook& cook) {
    Player& player = cook.player;
    reach(cook, "fire");
    player.tap({420, 400});
    reach(cook, "addMat");
    player.drag({430, 360}, {240, 490});
    shakeOut(cook, "salt", {400, 400});
    shakeOut(cook, "pepper", {400, 400});
    reach(cook, "removeMat");
    player.drag({244, 494}, {60, 400});
}

void holdUntilDone(Cook& cook, std::string_view act, Point tap) {
    reach(cook, act);
    cook.player.press(tap);
    cook.player.waitUntil([act] { return Cook::nowAct() != act; });
    cook.player.release();
}

void drink(Cook& cook) {
    holdUntilDone(cook, "ice", ICE_TAP);
    reach(cook, "move");
    cook.player.drag(CUP, CUP + Point{-200, 0});
    holdUntilDone(cook, "drink", DRINK_TAP);
}

void fillCubeTray(Cook& cook) {
    reach(cook, "milk");
    tip(cook.player, {380, 420});
    cook.player.waitUntil([] { return Cook::nowAct() != "milk"; });
    cook.player.release();
}

void walkOutDuring(Cook& cook, std::string_view act, int ticksIn) {
    struct Bored {};
    int ticks = 0;
    Player fickle{[&] {
        if (Cook::nowAct() == act && ++ticks > ticksIn)
            throw Bored{};
        cook.player.wait(engine::TICK);
    }};
    try {
        Cook{fickle, cook.wishes}.playStep();
        throw std::runtime_error{"the step was over before " + std::to_string(ticksIn) + " ticks of \"" +
                                 std::string(act) + '"'};
    } catch (const Bored&) {
    }
    cook.player.release();
    cook.leave();
}

void startFurther(game::StepId step, int times) {
    Cook::controller().addSteps(std::vector(static_cast<std::size_t>(times), step));
    Cook::controller().nextScene();
}

} // namespace test
