#pragma once

#include "game/cook/CallBackFunc.h"
#include "game/cook/tool/Roaster.h"
#include "game/cook/tool/Vessel.h"

namespace game {

class BoilAni;
class DrawSauceObj;

/// A square frying pan. It spreads butter where a brush is stamped, and roasts pieces that lie loose inside its walls,
/// where a turner pushes them about: every move of the turner over a piece roasts it a tick more. It reports the
/// finished butter and each roasting tick alike, with a bare call.
class FrypanSqObj : public Vessel {
public:
    enum class ToolAct {
        Butter,
        AddRoastMat, ///< The value is the group; the shape says how its pieces lie.
        ShowRoastMat,
        HideRoastMat,
        Boil,
        Fog,
        Turner, ///< 0 brings the turner in and roasts for the second value's ticks; 1 takes it away.
        RemovePhisics,
    };

    explicit FrypanSqObj(CookServices& cook);

    void init(CallBackFunc callback, int variant = 0);
    void destroy();
    void act(ToolAct key, float value = 0, float value2 = 0, const RoastShape& shape = {});

    /// One stamp of butter at a stage point.
    void stamp(engine::Point onStage);
    void finishDraw() { _callBackFunc(); }

    [[nodiscard]] const PhisicsWhisk& phisics() const { return _roaster.phisics(); }

private:
    void bringTurner(int total);
    void takeTurner();
    void followTurner(const engine::Touch& touch);

    CallBackFunc _callBackFunc;
    DrawSauceObj* _butterSq;
    BoilAni* _boilAni;
    Roaster _roaster;
    engine::DisplayObject* _turner;
    engine::Scope _turnerScope;
};

} // namespace game
