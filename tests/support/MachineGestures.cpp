#include "support/MachineGestures.h"

#include "support/Cook.h"
#include "support/StoveGestures.h"

#include <stdexcept>

namespace test {

using engine::Point;

void grill(Cook& cook) {
    Player& player = cook.player;
    settleInto(cook, "fire");
    player.tap({420, 400});
    settleInto(cook, "addMat");
    player.drag({430, 360}, {240, 490});
    shakeUntilDone(cook, "salt", {400, 400});
    shakeUntilDone(cook, "pepper", {400, 400});
    settleInto(cook, "removeMat");
    player.drag({244, 494}, {60, 400});
}

void holdUntilDone(Cook& cook, std::string_view act, Point tap) {
    settleInto(cook, act);
    cook.player.press(tap);
    cook.player.waitUntil([act] { return Cook::nowAct() != act; });
    cook.player.release();
}

void drink(Cook& cook) {
    holdUntilDone(cook, "ice", ICE_TAP);
    settleInto(cook, "move");
    cook.player.drag(CUP, CUP + Point{-200, 0});
    holdUntilDone(cook, "drink", DRINK_TAP);
}

void fillCubeTray(Cook& cook) {
    settleInto(cook, "milk");
    tip(cook.player, {380, 420});
    cook.player.waitUntil([] { return Cook::nowAct() != "milk"; });
    cook.player.release();
}

void mix(Cook& cook) {
    Player& player = cook.player;
    for (std::string_view act; act != "turnOn";) {
        player.waitUntil([] { return !Cook::nowAct().empty(); });
        player.wait(0.35s);
        act = Cook::nowAct();
        if (act == "addMat") {
            player.drag({400, 250}, {240, 480});
        } else if (act == "milk") {
            tip(player, MILK_PAIL);
            player.waitUntil([] { return Cook::nowAct() != "milk"; });
            player.release();
        } else if (act == "turnOn") {
            player.tap({235, 605});
        }
        player.waitUntil([act] { return Cook::nowAct() != act; });
    }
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
