#pragma once

#include "game/cook/CookStep.h"

namespace engine {
class Button;
}

namespace game {

class CandyObj;

/// The finished lollipop lies on the board, and the player picks its ribbon and, for a fruit candy, its topping.
/// The next button skips either.
class AddDeco : public CookStep {
public:
    explicit AddDeco(CookServices& cook);

    void init(int arg) override;
    void destroy() override;

private:
    struct Trimming;

    [[nodiscard]] Act offer(const Trimming& trimming);
    void closeMenu(ActRunner& runner);
    void putOn(const Trimming& trimming, int choice);

    CandyObj* _candy;
    engine::Button* _nextBtn;
};

} // namespace game
