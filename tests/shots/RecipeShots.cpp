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
        test::Player photographer = this->photographer(
            {.prefix = "recipe" + std::to_string(candy) + '-',
             .halfway = HALFWAY,
             .ticksAfter = [](const std::string& name) { return name.find("ear") == std::string::npos ? 7 : 45; }});

        Cook cook{player, {.candy = candy}};
        cook.enter();
        cook.skipTo(StepId::Frypan);
        Cook::controller().nextScene();
        Cook{photographer, cook.wishes}.playTo(StepId::AddDeco);
        cook.leave();
    }
}
