/*
 * Drives the cook screen by touches and asks its controller how far the cooking has got. Cook
 * keeps no progress of its own: each question goes to the CookObj found on the stage at that
 * moment. playStep waits for a step, runs the play that playOf gives for it, and waits until that
 * step is gone; playTo and skipTo repeat this until the wanted step is on. Until the stage holds a
 * CookObj, the other waits cannot work, because controller() throws.
 */
#include "support/Cook.h"

#include "game/cook/CookStep.h"
#include "support/Harness.h"

#include <stdexcept>

namespace test {

using namespace engine;

using game::StepId;

namespace {

// Searches depth first and gives the first controller found, or null. Only children that are
// sprites are searched further.
game::CookObj* findController(const Sprite& within) {
    for (const auto& child : within.children()) {
        if (auto* controller = dynamic_cast<game::CookObj*>(child.get()))
            return controller;
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            if (auto* controller = findController(*sprite))
                return controller;
    }
    return nullptr;
}

// The cover has to be seen before its absence means anything: without the first wait, the second
// could pass before the cover had come up.
void waitOutLoading(Player& player) {
    player.waitFor("interLoad");
    player.waitUntil([] { return !Player::sees("interLoad"); });
}

} // namespace

game::CookObj& Cook::controller() {
    if (game::CookObj* found = findController(Harness::stage()))
        return *found;
    throw std::runtime_error{"the cook screen has not been visited"};
}

// The result is also empty while the scene that is on is no CookStep.
std::string_view Cook::nowAct() {
    const auto* step = dynamic_cast<const game::CookStep*>(controller().nowScene());
    return step ? step->nowAct() : "";
}

void Cook::enter() {
    player.tap("cookBtn");
    waitOutLoading(player);
    waitForStep();
}

void Cook::leave() {
    player.tap("backBtn");
    player.wait(0.5s);
    player.tap("yesBtn");
    waitOutLoading(player);
}

void Cook::playStep() {
    const StepId step = waitForStep();
    playOf(step)(*this);
    // The last step of a dish lasts until the player decides whether to cook another.
    if (step != StepId::GuestFinish)
        waitOutStep(step);
}

void Cook::playTo(StepId step) {
    while (waitForStep() != step)
        playStep();
}

void Cook::skipStep() {
    const StepId now = waitForStep();
    if (now == StepId::Guest || now == StepId::Menu || now == StepId::AddDeco || now == StepId::GuestFinish)
        playStep();
    else
        controller().nextScene();
}

void Cook::skipTo(StepId step) {
    while (waitForStep() != step)
        skipStep();
}

StepId Cook::waitForStep() {
    const game::CookObj& cook = controller();
    player.waitUntil([&] { return cook.nowStep().has_value(); });
    return *cook.nowStep();
}

// Ends as soon as the step is gone, even if no other is on yet, because an empty nowStep() also
// differs from the step.
void Cook::waitOutStep(StepId step) {
    const game::CookObj& cook = controller();
    player.waitUntil([&] { return cook.nowStep() != step; });
}

void Cook::waitForAct(std::string_view name) {
    try {
        player.waitUntil([name] { return nowAct() == name; });
    } catch (const std::runtime_error&) {
        // Names both acts, since the error of the wait itself cannot know which act was wanted or
        // which one was on instead.
        throw std::runtime_error{"waited for the act \"" + std::string(name) + "\" during \"" + std::string(nowAct()) +
                                 '"'};
    }
}

void Cook::pick(std::string_view pictures, int item) {
    const std::string picture = game::frameName(pictures, item);
    player.waitFor(picture);
    player.wait(0.35s);
    player.tap(picture);
}

void Cook::startMeal() {
    pick("eatPic", static_cast<int>(wishes.eat));
    player.waitFor("comBtn");
    player.wait(0.35s);
}

void Cook::waitForRewards() {
    player.waitUntil([] { return !Player::sees("goldObj") && !Player::sees("heartObj"); });
}

void startFurther(game::StepId step, int times) {
    Cook::controller().addSteps(std::vector(static_cast<std::size_t>(times), step));
    Cook::controller().nextScene();
}

void walkOutDuring(Cook& cook, std::string_view act, int ticksIn) {
    // Derives from nothing, so that the catch in waitForAct, which takes runtime_error alone, lets
    // it through to the catch below.
    struct Bored {};
    int ticks = 0;
    Player fickle{[&] {
        // Ticks count only while the act is on. With ticksIn at 20, the 21st tick that finds the
        // act on throws, before it lets time pass.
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
    // The play may have broken off between a press and its release, so the finger is lifted before
    // the back button is tapped.
    cook.player.release();
    cook.leave();
}

} // namespace test
