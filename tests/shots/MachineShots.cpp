#include "game/cook/CookScene.h"
#include "game/cook/tool/FrypanSqObj.h"
#include "game/cook/tool/LayerMode.h"
#include "support/Cook.h"
#include "support/Shots.h"

using game::StepId;
using test::Cook;

/// Each act of the grill, the square pan, the drink machine, the mixer, the ice-cube tray, the pot, the hand mixer,
/// the basket, the saucepan and the mixing bowl: with its hint, under the finger, and just done.
TEST_P(Shots, Machines) {
    startAtHub();
    Cook cook{player};
    cook.enter();
    const std::vector<std::pair<StepId, std::string>> steps{
        {StepId::Grill, "grill"}, {StepId::Drink, "drink"},    {StepId::CubeTray, "cubeTray"}, {StepId::Mixer, "mixer"},
        {StepId::Pot, "pot"},     {StepId::Meringue, "whisk"}, {StepId::Basket, "basket"},     {StepId::Pan, "pan"},
        {StepId::Bowl, "dough"},  {StepId::Bowl, "potato"}};
    Cook::controller().bowlAct() = {0, 1};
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

/// The square pan, which no step drives: butter half spread and whole, and a piece pushed about by the turner.
TEST_P(Shots, SquarePan) {
    using ToolAct = game::FrypanSqObj::ToolAct;
    startAtHub();
    Cook cook{player};
    cook.enter();
    player.wait(1s);
    Cook::controller().nowScene()->setVisible(false);
    Cook::controller().hideTouchGuide();
    auto& pan = Cook::controller().cookware<game::FrypanSqObj>();
    pan.init({});
    pan.act(ToolAct::Butter);
    for (float x = 120; x < 360; x += 12)
        pan.stamp({x, 440 + 40 * std::sin(x / 30)});
    shoot("squarePan-1-butter");
    for (float y = 410; y < 600; y += 24)
        for (float x = 120; x < 380; x += 30)
            pan.stamp({x, y});
    player.wait(0.3s);
    shoot("squarePan-2-buttered");
    pan.act(ToolAct::AddRoastMat, 0, 0, {.mass = 2, .xRadius = 45, .yRadius = 45, .edges = 8});
    pan.act(ToolAct::Fog);
    pan.act(ToolAct::Boil);
    pan.act(ToolAct::Turner, game::turner::START, 100);
    player.wait(0.4s);
    shoot("squarePan-3-turner");
    player.press({300, 400});
    player.moveTo({200, 470}, 0.5s);
    shoot("squarePan-4-pushed");
    player.release();
    player.wait(10s);
    shoot("squarePan-5-roasted");
}
