#pragma once

#include "game/cook/CookStep.h"

namespace engine {
class Image;
struct Touch;
} // namespace engine

namespace game {

class ChangeObj;

/// Rolling out dumpling skin three times on a board. Strokes over the dough roll a pin along them, laid across the
/// stroke, while the lump spreads and then turns into a flat sheet. Like every rubbing, a roll counts moves, not
/// distance.
class ActDough : public CookStep {
public:
    explicit ActDough(CookServices& cook);

    void init(int arg) override;
    void destroy() override;

private:
    /// Which way a stroke goes: up and down, left and right, or along the rising or the falling diagonal.
    enum class Stroke { Vertical, Horizontal, Rising, Falling };

    [[nodiscard]] Act roll();
    void follow(ActRunner& runner, const engine::Touch& touch);
    void spread(ActRunner& runner);
    void readStroke();
    void rollPin(engine::Point movement);

    ChangeObj* _dough;
    engine::Image* _bat;
    engine::Image* _guide;
    /// Frames since the touch began while its stroke is read; -1 without a touch, 4 once the stroke is known.
    int _touchCnt = -1;
    engine::Point _moved;
    Stroke _stroke = Stroke::Vertical;
    int _spinCnt = 0;
    engine::Scope _pin;
};

} // namespace game
