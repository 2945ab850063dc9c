#include "support/Cook.h"
#include "support/Shots.h"

#include <map>

using game::StepId;
using test::Cook;

namespace {

/// The further steps, which the shots queue in place of the syrup.
const std::vector<std::pair<StepId, std::string>> STEPS{
    {StepId::Steam, "steam"}, {StepId::SteamB, "steamB"}, {StepId::WidePot, "widePot"}, {StepId::Rice, "rice"},
    {StepId::Dough, "dough"}, {StepId::Oven, "oven"},     {StepId::Mortar, "mortar"},   {StepId::Blend, "blend"},
};

const std::map<std::string_view, int> HALFWAY{{"addMat", 31},   {"removeMat", 31},  {"water", 70},      {"sauce", 70},
                                              {"bowl", 70},     {"roast", 50},      {"waterMix", 110},  {"boil", 200},
                                              {"roll", 45},     {"timer", 60},      {"sesameMash", 31}, {"sugar", 45},
                                              {"cinnamon", 45}, {"sesameMix", 110}, {"mix", 170}};

} // namespace

/// Every act of the further steps: with its hint, half done, and just finished.
TEST_P(Shots, FurtherSteps) {
    startAtHub();
    for (const auto& [step, title] : STEPS) {
        // The rice pot opens by itself three seconds after its boiling.
        test::Player photographer = this->photographer(
            {.prefix = "further-" + title + '-', .halfway = HALFWAY, .ticksAfter = [](const std::string& name) {
                 return name.ends_with("boil") ? 200 : 7;
             }});
        Cook cook{player};
        cook.enter();
        cook.skipTo(StepId::Frypan);
        Cook::controller().addSteps({step});
        Cook::controller().nextScene();
        Cook{photographer, cook.wishes}.playStep();
        cook.waitForStep();
        player.wait(1s);
        cook.leave();
    }
}
