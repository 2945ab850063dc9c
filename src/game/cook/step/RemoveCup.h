#pragma once

#include "engine/display/Clip.h"
#include "game/cook/CookStep.h"

namespace game {

class KnifeAni;

/// Unmoulding: the cup is cut open, and its shell pulled off the frozen candy.
class RemoveCup : public CookStep {
public:
    explicit RemoveCup(CookServices& cook);

    void init(int kind) override;

private:
    void cutCup();
    void showCup(bool shown);

    engine::Clip* _cupB;
    engine::Clip* _candy;
    engine::Clip* _cupF;
    engine::Clip* _stick;
    engine::Clip* _line;
    KnifeAni* _knife;
    engine::Clip* _removeMat;
};

} // namespace game
