#pragma once

#include "game/cook/CookStep.h"

namespace engine {
class Clip;
class Image;
} // namespace engine

namespace game {

class DrinkObj;

/// At the drink machine: hold the ice tap until four cubes have fallen into the cup, slide the cup under the drink
/// tap, and hold that until the cup is full. The kind of drink is the dish's.
class ActDrink : public CookStep {
public:
    explicit ActDrink(CookServices& cook);

    /// The argument is the kind of drink.
    void init(int kind) override;
    void destroy() override;

    [[nodiscard]] const DrinkObj& drinkObj() const { return *_drinkObj; }

private:
    [[nodiscard]] Act pourIce();
    [[nodiscard]] Act moveCup();
    [[nodiscard]] Act pourDrink();
    /// Counts the frames for which a tap is held, from the first touch on it.
    void holdTap(ActRunner& runner, engine::Clip* tap, engine::Point hintAt, std::function<void(bool held)> onHold,
                 std::function<void()> eachHeldFrame);

    engine::Image* _drinkMachine;
    DrinkObj* _drinkObj;
    engine::Clip* _drinkTap;
    engine::Clip* _iceTap;
    int _cnt = 0;
    bool _pressFlag = false;
};

} // namespace game
