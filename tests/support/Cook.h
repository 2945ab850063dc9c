#pragma once

#include "game/cook/CookObj.h"
#include "support/Player.h"

namespace test {

/// A player who knows how to cook: they follow the cook screen from step to step and play each by touches, as
/// StepPlays.cpp tells them.
///
///     startAtHub();
///     Cook cook{player, {.candy = 2}};
///     cook.enter();
///     cook.playTo(StepId::Freeze);
///     cook.waitForAct("putIn");
class Cook {
public:
    /// What they choose when they are asked.
    struct Wishes {
        int candy = 0;
        int ribbon = 0; ///< This and the topping may be `DishChoices::NONE`.
        int topping = 0;
        int box = 0;
        game::EatType eat = game::EatType::Bite;
    };

    Cook(Player& who, Wishes what) : player(who), wishes(what) {}
    explicit Cook(Player& who) : player(who) {}

    Player& player;
    Wishes wishes;

    /// Goes from the hub to the first customer.
    void enter();
    /// Goes back to the hub with the back button.
    void leave();

    /// Plays the step that is on, or comes next, until it has ended.
    void playStep();
    /// Plays until that step has just begun.
    void playTo(game::StepId step);
    /// These two get there sooner: they answer the menus, and have the controller pass over the work between them.
    void skipStep();
    void skipTo(game::StepId step);

    /// Waits out the cover, and tells which step is on.
    game::StepId waitForStep();
    /// Waits until the step's act of that name takes touches.
    void waitForAct(std::string_view name);
    /// Waits for an item of the picker and touches it.
    void pick(std::string_view pictures, int item);
    /// Has the dish served, and waits until it can be eaten.
    void startMeal();
    /// Waits until the coins and hearts that were thrown have been credited.
    void waitForRewards();

    [[nodiscard]] static game::CookObj& controller();
    /// The act that waits for the player; empty when none does.
    [[nodiscard]] static std::string_view nowAct();

private:
    void waitOutStep(game::StepId step);
};

/// Makes the touches of a step that has just begun, up to its last one.
using StepPlay = void (*)(Cook&);
/// Fails when nobody has told how to play the step.
StepPlay playOf(game::StepId step);

/// Queues a step that no recipe holds, twice, and starts it.
void startFurther(game::StepId step, int times = 2);

/// Plays the step that is on until the act has taken touches for so many ticks, and walks out there by the back
/// button.
void walkOutDuring(Cook& cook, std::string_view act, int ticksIn = 20);

} // namespace test
