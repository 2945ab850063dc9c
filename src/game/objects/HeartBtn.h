#pragma once

#include "engine/display/Sprite.h"
#include "game/manager/HeartMgr.h"
#include "game/objects/HeartObj.h"

namespace engine {
class Clip;
class ParticleSystem;
} // namespace engine

namespace game {

class NumObj;

/// The level gauge at the left of the top bar, and the engine of every reward: it throws an award as pieces under a
/// floating label, and credits and saves each piece as it reaches the bar. Pieces and labels are used again.
class HeartBtn : public engine::Sprite, public RewardGauge {
public:
    HeartBtn();

    void init();

    void makeHeart(engine::Point from, int amount, int pieces, double probability) override;
    void makeGold(engine::Point from, int amount, int pieces) override;
    void setStarBtn() override;

private:
    using Type = HeartObj::Type;

    void throwAward(Type type, engine::Point from, int amount, int pieces);
    void showLabel(Type type, engine::Point from, int amount);
    /// Lifts a new label above those that it would cover.
    void standClear(NumObj& label);
    HeartObj& idlePiece();
    /// Moves pieces and labels frame by frame while any of them is on its way, and then lets the frames be.
    void watchFrames();
    void onFrame();
    void collectAt(engine::Point finger);
    void upExp(Type type, int value);

    engine::Sprite* _gauge;
    engine::Sprite* _fill;
    engine::Clip* _level;
    std::shared_ptr<engine::ParticleSystem> _burst;
    engine::Sprite* _pieceLayer;
    engine::Sprite* _labelLayer;
    std::vector<HeartObj*> _pieces;
    std::vector<std::pair<Type, NumObj*>> _labels;
    engine::Scope _listening;
    engine::Scope _frames;
    engine::Scope _scope;
};

} // namespace game
