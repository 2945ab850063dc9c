#include "support/Cook.h"
#include "support/Shots.h"

#include <map>

using game::StepId;
using test::Cook;

namespace {

/// The acts that take a while, with the tick at which they are half done.
const std::map<std::string_view, int> HALFWAY{{"addMat", 31}, {"removeMat", 31}, {"remove", 31}, {"part2_2", 31},
                                              {"kettle", 55}, {"peel", 75},      {"wash", 120},  {"timer", 260}};

} // namespace

/// Every act between the syrup and the ribbon: with its hint, half done, and just finished.
TEST_P(Shots, Recipes) {
    startAtHub();
    for (int candy = 0; candy < 4; ++candy) {
        std::string act;
        std::string name;
        int count = 0;
        int ticks = 0;
        test::Player photographer{[&] {
            tick();
            ++ticks;
            if (Cook::nowAct() != act) {
                act = Cook::nowAct();
                ticks = 0;
                if (!act.empty())
                    name = "recipe" + std::to_string(candy) + '-' + std::to_string(100 + ++count).substr(1) + '-' + act;
            }
            if (act.empty() && count > 0 && ticks == (name.find("ear") == std::string::npos ? 7 : 45))
                shoot(name + "-3");
            else if (!act.empty() && ticks == 20)
                shoot(name + "-1");
            else if (HALFWAY.contains(act) && ticks == HALFWAY.at(act))
                shoot(name + "-2");
        }};

        Cook cook{player, {.candy = candy}};
        cook.enter();
        cook.skipTo(StepId::Frypan);
        Cook::controller().nextScene();
        Cook{photographer, cook.wishes}.playTo(StepId::AddDeco);
        cook.leave();
    }
}
