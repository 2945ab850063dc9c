/*
 * Ties each step id to a function that yields its scene and one that works out the number for the
 * scene's `init`. Some of the latter only read the cook's choices, while others change its state
 * as they answer, so they should run once for each time a step is played. `recipeOf` gives the ids
 * to be queued for a kind of candy.
 */
#include "game/cook/StepTable.h"

#include "game/cook/CookObj.h"
#include "game/cook/deco/DecoFood.h"
#include "game/cook/meal/CustomerAct.h"
#include "game/cook/meal/PutInDish.h"
#include "game/cook/menu/AddDeco.h"
#include "game/cook/menu/SelectMenu.h"
#include "game/cook/menu/YesOrNo.h"
#include "game/cook/step/ActBasket.h"
#include "game/cook/step/ActBlend.h"
#include "game/cook/step/ActBowl.h"
#include "game/cook/step/ActCubeTray.h"
#include "game/cook/step/ActCut.h"
#include "game/cook/step/ActDough.h"
#include "game/cook/step/ActDrink.h"
#include "game/cook/step/ActFreeze.h"
#include "game/cook/step/ActFrypan.h"
#include "game/cook/step/ActGrill.h"
#include "game/cook/step/ActMixer.h"
#include "game/cook/step/ActMortar.h"
#include "game/cook/step/ActOven.h"
#include "game/cook/step/ActPan.h"
#include "game/cook/step/ActPot.h"
#include "game/cook/step/ActRice.h"
#include "game/cook/step/ActSteam.h"
#include "game/cook/step/ActSteamB.h"
#include "game/cook/step/ActWash.h"
#include "game/cook/step/ActWhisk.h"
#include "game/cook/step/ActWidePot.h"
#include "game/cook/step/DrawCandy.h"
#include "game/cook/step/MakeFrame.h"
#include "game/cook/step/MakeShape.h"
#include "game/cook/step/RemoveCup.h"

#include <array>

namespace game {

namespace {

// Turns a scene type into a plain function pointer that the table can hold. Guest and GuestFinish
// use the same one, and differ only in their argument.
template <typename Scene>
CookScene& scene(engine::Sprite& layer, CookServices& cook) {
    return soleChild<Scene>(layer, cook);
}

// Gives a constant the same signature as the functions that ask the cook; the value is part of the
// type, so nothing has to be captured.
template <int VALUE>
int always(CookObj& /*cook*/) {
    return VALUE;
}

int drinkKind(CookObj& cook) {
    return cook.drink();
}

// One step id serves both questions: as long as no candy is chosen it asks for the candy, and
// after that for the box. That is why the recipes can end with Menu.
int openQuestion(CookObj& cook) {
    return cook.choices().mMat == DishChoices::NONE ? SelectMenu::CANDY : SelectMenu::BOX;
}

// The order of the rows is not the order of cooking, which comes from the recipe. Among the rows
// without `true` it decides which scene is drawn over which, so a row can't be moved freely.
constexpr auto STEPS = std::to_array<StepEntry>({
    {StepId::Guest, scene<CustomerAct>, always<CustomerAct::ORDER>},
    {StepId::GuestFinish, scene<CustomerAct>, always<CustomerAct::FINISH>},
    {StepId::Menu, scene<SelectMenu>, openQuestion},
    {StepId::Frypan, scene<ActFrypan>, candyKind},
    {StepId::Wash, scene<ActWash>, always<0>},
    {StepId::Cut, scene<ActCut>, candyKind},
    {StepId::MakeFrame, scene<MakeFrame>, always<0>},
    {StepId::MakeShape, scene<MakeShape>, candyKind},
    {StepId::Freeze, scene<ActFreeze>, candyKind},
    {StepId::RemoveCup, scene<RemoveCup>, candyKind},
    {StepId::DrawCandy, scene<DrawCandy>, candyKind},
    {StepId::AddDeco, scene<AddDeco>, always<0>},
    {StepId::PutInDish, scene<PutInDish>, always<0>},
    {StepId::Deco, scene<DecoFood>, candyKind},
    {StepId::YesOrNo, scene<YesOrNo>, always<0>},
    // The further steps.
    {StepId::Grill, scene<ActGrill>, always<0>, true},
    {StepId::Drink, scene<ActDrink>, drinkKind, true},
    {StepId::CubeTray, scene<ActCubeTray>, always<0>, true},
    {StepId::Mixer, scene<ActMixer>, always<0>, true},
    {StepId::Steam, scene<ActSteam>, always<0>, true},
    {StepId::SteamB, scene<ActSteamB>, always<0>, true},
    {StepId::WidePot, scene<ActWidePot>, always<0>, true},
    {StepId::Rice, scene<ActRice>, always<0>, true},
    {StepId::Dough, scene<ActDough>, always<0>, true},
    {StepId::Pot, scene<ActPot>, always<0>, true},
    {StepId::Meringue, scene<ActWhisk>, onWhiskingMat, true},
    {StepId::Basket, scene<ActBasket>, always<0>, true},
    {StepId::Pan, scene<ActPan>, always<0>, true},
    {StepId::Bowl, scene<ActBowl>, nextBowlType, true},
    {StepId::Oven, scene<ActOven>, candyKind, true},
    {StepId::Mortar, scene<ActMortar>, always<0>, true},
    {StepId::Blend, scene<ActBlend>, always<0>, true},
});

} // namespace

// The table is a constant with static storage, so the span stays valid for the whole run.
std::span<const StepEntry> stepTable() {
    return STEPS;
}

int candyKind(CookObj& cook) {
    return cook.choices().mMat;
}

// Takes the type off the queue, so each call uses one up: with 2 and 5 queued, three calls give 2,
// 5 and then 0.
int nextBowlType(CookObj& cook) {
    std::deque<int>& types = cook.bowlAct();
    if (types.empty())
        return 0;
    const int type = types.front();
    types.pop_front();
    return type;
}

// Called for its effect on the table; the number it returns is the same each time.
int onWhiskingMat(CookObj& cook) {
    cook.setTable(1);
    return 0;
}

std::vector<StepId> recipeOf(int kind) {
    using enum StepId;
    // Kinds 0 and 1 differ only in the washing. Kinds 2 and 3 are neither washed nor cut, but are
    // drawn on before the decoration is added.
    switch (kind) {
    case 0: return {Frypan, Wash, Cut, MakeFrame, MakeShape, Freeze, RemoveCup, AddDeco, Menu};
    case 1: return {Frypan, Cut, MakeFrame, MakeShape, Freeze, RemoveCup, AddDeco, Menu};
    case 2:
    case 3: return {Frypan, MakeFrame, MakeShape, Freeze, RemoveCup, DrawCandy, AddDeco, Menu};
    default: return {};
    }
}

} // namespace game
