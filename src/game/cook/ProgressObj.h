#pragma once

#include "engine/display/Sprite.h"

namespace game {

class CookServices;
class CustomNumObj;

/// The bar along the table's edge. It counts units of work (shakes, drops, strokes) up to a total, and can show
/// beside that a score of finished foods out of a target.
class ProgressObj : public engine::Sprite {
public:
    explicit ProgressObj(CookServices& cook);

    /// Shows the bar empty, and a score of 0 out of the target when there is more than one thing to finish.
    void init(int total = 0, int target = 1);

    void initBar(int total);
    /// True for the one unit that fills the bar.
    bool incBar();
    /// How full the bar is, from 0 to 1.
    [[nodiscard]] float fraction() const;

    void initScore(int target);
    /// True when the score has reached the target.
    bool incScore(bool effect = true);
    [[nodiscard]] bool isComplete() const;

    /// The sparkle for one piece of work done.
    void clearEff();

private:
    void placeFill();

    CookServices& _cook;
    engine::DisplayObject* _fill;
    engine::Sprite* _scoreDisplay;
    CustomNumObj* _score;
    CustomNumObj* _target;
    int _cnt = 0;
    int _total = 0;
};

} // namespace game
