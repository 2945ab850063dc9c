#pragma once

#include "game/cook/ani/IngredientAni.h"

namespace game {

class CookServices;

/// A basket that its step fills with batter and the player binds with a tap. The type is the colour of the batter in
/// it. It reports bare once it is bound, and then rests in view until `destroy`.
class BasketAni : public IngredientAni {
public:
    explicit BasketAni(CookServices& cook);

    void init(CallBackFunc report, int type = 0);
    /// Plays the next take: the step calls it once, to fill the basket.
    void ani();
    void destroy();

private:
    void onTakeEnded() override;
    void onMoment(std::string_view label) override;
    void tapped();

    CookServices& _cook;
    int _type = 0;
    bool _touchFlag = false;
    engine::Scope _hint;
};

} // namespace game
