#pragma once

#include "game/cook/CookStep.h"

namespace game {

class LiquidObj;

/// Milk poured into an ice-cube tray, where it rises in all eight cells at once. The step moves on without a cheer.
class ActCubeTray : public CookStep {
public:
    explicit ActCubeTray(CookServices& cook);

    void init(int arg) override;
    void destroy() override;

private:
    void fill(float fraction);

    std::vector<engine::DisplayObject*> _milk;
    LiquidObj* _milkObj;
};

} // namespace game
