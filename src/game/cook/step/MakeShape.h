#pragma once

#include "engine/display/Clip.h"
#include "game/cook/CookStep.h"

#include <array>

namespace game {

class ChangeObj;
class KettleObj;

/// Filling the mould: first the fruit, if the candy has any, then the stick, then the syrup from the kettle.
class MakeShape : public CookStep {
public:
    explicit MakeShape(CookServices& cook);

    void init(int kind) override;
    void destroy() override;

private:
    struct Fruit {
        engine::Clip* loose = nullptr;
        ChangeObj* inMould = nullptr;
    };

    [[nodiscard]] Act addFruit(const Fruit& fruit);
    [[nodiscard]] Act pour(int kind, const Fruit* fruit);
    void pushStick();

    engine::Clip* _stick;
    engine::Clip* _syrup;
    std::array<Fruit, 2> _fruits;
    engine::Clip* _cupF;
    KettleObj* _kettle;
};

} // namespace game
