#pragma once

#include "engine/display/Clip.h"
#include "game/cook/CallBackFunc.h"
#include "game/cook/CookStep.h"

namespace game {

class MortarObj;
class PowderSObj;

/// Sesame paste in a mortar: the seeds go in, the pestle is brought over and grinds them in ten strokes, sugar and
/// cinnamon are shaken in, and a spoon stirs it all together.
class ActMortar : public CookStep {
public:
    explicit ActMortar(CookServices& cook);

    void init(int menu) override;
    void destroy() override;

private:
    MortarObj* _mortar;
    engine::Clip* _sesame;
    engine::Clip* _pestle;
    engine::Clip* _spoon;
    PowderSObj* _sugar;
    PowderSObj* _cinnamon;
    /// Hears the end of the grinding, which the mortar reports.
    CallBackFunc _grindReport;
};

} // namespace game
