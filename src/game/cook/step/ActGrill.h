#pragma once

#include "game/cook/CallBackFunc.h"
#include "game/cook/step/StoveStep.h"

namespace engine {
class Clip;
} // namespace engine

namespace game {

class GrillObj;
class PowderSObj;

/// Grilling a piece over the long burner: light it, lay the raw piece on the gridiron, salt and pepper it, let it
/// roast, and lift it off to the left.
class ActGrill : public StoveStep {
public:
    explicit ActGrill(CookServices& cook);

    void init(int arg) override;
    void destroy() override;

private:
    [[nodiscard]] Act layOn();
    [[nodiscard]] Act season(std::string_view name, PowderSObj* shaker, std::size_t layer);
    [[nodiscard]] Act roast();
    [[nodiscard]] Act liftOff();

    GrillObj& _grill;
    engine::Clip* _curMat;
    PowderSObj* _salt;
    PowderSObj* _pepper;
    /// Where the grill's ticks go while the piece roasts.
    CallBackFunc _roastReport;
};

} // namespace game
