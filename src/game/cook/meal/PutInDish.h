#pragma once

#include "game/cook/CookStep.h"

namespace game {

class CandyObj;
class GiftBox;

/// The packing step: three finished lollipops come in as a bunch, and the player drags them into the chosen box.
class PutInDish : public CookStep {
public:
    explicit PutInDish(CookServices& cook);

    void init(int arg) override;

private:
    void addCandy(engine::Sprite& parent, engine::Point at, float degrees);
    void pack();

    GiftBox* _box;
    engine::Sprite* _group;
    std::vector<CandyObj*> _candies;
};

} // namespace game
