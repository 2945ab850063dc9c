#include "support/Cook.h"
#include "support/MachineGestures.h"
#include "support/Shots.h"

using game::StepId;
using test::Cook;

/// Each act of the grill, the square pan, the drink machine, the mixer and the ice-cube tray: with its hint, under
/// the finger, and just done.
TEST_P(Shots, Machines) {
    startAtHub();
    Cook cook{player};
    cook.enter();
    const std::vector<std::pair<StepId, std::string>> steps{{StepId::Grill, "grill"}, {StepId::Drink, "drink"}};
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        Cook::controller().addSteps({step->first});
    Cook::controller().nextScene();
    for (const auto& [step, name] : steps) {
        std::string act;
        std::string shot;
        int count = 0;
        int ticks = 0;
        test::Player photographer{[&] {
            tick();
            ++ticks;
            if (Cook::nowAct() != act) {
                if (!act.empty())
                    shoot(shot + "-3");
                act = Cook::nowAct();
                ticks = 0;
                if (!act.empty())
                    shot = std::string(name) + '-' + std::to_string(++count) + '-' + act;
            }
            if (!act.empty() && ticks == 20)
                shoot(shot + "-1");
            else if (!act.empty() && (ticks == 30 || ticks == 70))
                shoot(shot + "-2-" + std::to_string(ticks));
        }};
        Cook{photographer}.playStep();
    }
}
