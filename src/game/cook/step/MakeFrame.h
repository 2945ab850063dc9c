#pragma once

#include "engine/display/Clip.h"
#include "game/cook/CookStep.h"

namespace game {

/// Preparing the mould: a cup is cut along its seal, its top is lifted off, and a hole is pierced for the stick.
class MakeFrame : public CookStep {
public:
    explicit MakeFrame(CookServices& cook);

    void init(int arg) override;

private:
    void unseal();
    void pierce();

    engine::Clip* _stick;
    engine::Clip* _cupF;
    engine::Clip* _cupT;
    engine::Clip* _line;
};

} // namespace game
