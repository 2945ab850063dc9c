#include "support/BenchGestures.h"
#include "support/Cook.h"
#include "support/MachineGestures.h"
#include "support/StoveGestures.h"

#include <map>
#include <stdexcept>

namespace test {

using game::DishChoices;
using game::StepId;

namespace {

void takeOrder(Cook& cook) {
    cook.player.waitFor("dish2");
    cook.player.wait(0.7s);
    cook.player.tap({240, 480});
}

void answerMenu(Cook& cook) {
    if (Cook::controller().choices().mMat == DishChoices::NONE)
        cook.pick("mMatPic", cook.wishes.candy);
    else
        cook.pick("dishPic", cook.wishes.box);
}

void makeSyrup(Cook& cook) {
    playSyrupUntil(cook, {});
}

void trim(Cook& cook, const std::string& act, int wish) {
    cook.waitForAct(act);
    if (wish == DishChoices::NONE) {
        cook.player.wait(1.1s);
        cook.player.tap("nextBtn");
    } else {
        cook.pick(act + "Pic", wish);
    }
}

void addTrimmings(Cook& cook) {
    trim(cook, "ribon", cook.wishes.ribbon);
    if (Cook::controller().choices().hasFruit())
        trim(cook, "topping", cook.wishes.topping);
}

void pack(Cook& cook) {
    cook.waitForAct("candy");
    cook.player.drag({390, 330}, {250, 500});
}

void decorate(Cook& cook) {
    cook.player.tap(game::frameName("icon0", cook.wishes.candy));
    cook.player.tap("nextBtn");
}

/// Up to the next customer's order; played again from there, it takes that order.
void serve(Cook& cook) {
    if (Player::sees("exitBtn")) {
        takeOrder(cook);
        return;
    }
    cook.startMeal();
    cook.player.tap("comBtn");
    cook.waitForRewards();
}

void answerYes(Cook& cook) {
    cook.player.wait(0.35s);
    cook.player.tap("yesBtn");
}

const std::map<StepId, StepPlay> STEP_PLAYS{
    {StepId::Guest, takeOrder},       {StepId::Menu, answerMenu},
    {StepId::AddDeco, addTrimmings},  {StepId::PutInDish, pack},
    {StepId::Deco, decorate},         {StepId::GuestFinish, serve},
    {StepId::YesOrNo, answerYes},     {StepId::Frypan, makeSyrup},
    {StepId::Wash, washFruit},        {StepId::Cut, cutFruit},
    {StepId::MakeFrame, makeMould},   {StepId::MakeShape, fillMould},
    {StepId::Freeze, freeze},         {StepId::RemoveCup, unmould},
    {StepId::DrawCandy, drawFace},    {StepId::Grill, grill},
    {StepId::Drink, drink},           {StepId::CubeTray, fillCubeTray},
    {StepId::Steam, steamFood},       {StepId::SteamB, fillSteamBasket},
    {StepId::WidePot, cookInWidePot}, {StepId::Rice, cookRice},
    {StepId::Pot, cookInPot},         {StepId::Meringue, whipCream},
    {StepId::Basket, fillBasket},     {StepId::Pan, meltChocolate},
    {StepId::Bowl, workBowl},         {StepId::Dough, rollDough},
    {StepId::Oven, bakeInOven},       {StepId::Mortar, grindSesame},
    {StepId::Blend, blendFruit},      {StepId::Mixer, mix},
};

} // namespace

StepPlay playOf(StepId step) {
    if (!STEP_PLAYS.contains(step))
        throw std::runtime_error{"no play for step " + std::to_string(static_cast<int>(step))};
    return STEP_PLAYS.at(step);
}

} // namespace test
