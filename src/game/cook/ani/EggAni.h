#pragma once

#include "game/cook/ani/IngredientAni.h"

namespace game {

class CookServices;

/// An egg that is knocked twice on the rim, with strokes down and to the left, and broken open with one to the
/// right. Each knock and the break are a third of the bar. A bare report as the egg falls into the vessel.
class EggAni : public IngredientAni {
public:
    explicit EggAni(CookServices& cook);

    /// The place is where the egg is held for the break, 0 to 2.
    void init(CallBackFunc report, int pos = 0);
    void ani(int take = 0) { playTake(take); }

private:
    void onTakeEnded() override;
    void onMoment(std::string_view label) override;
    void hear(const engine::Touch& touch);
    void knock();
    void breakOpen();
    /// Shows the arrow and hears the next stroke. After a knock, a finger still on the egg may go on to make it.
    void awaitStroke(engine::Point arrowAt, float degrees, bool underWay = true);
    void holdStill();

    CookServices& _cook;
    int _pos = 0;
};

} // namespace game
