#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"
#include "game/cook/CallBackFunc.h"

namespace game {

class CookServices;

/// The electric hand mixer. The player lowers it into the bowl with one stroke down, a degree for each point, and
/// switches it on with a tap; it then whips for a hundred ticks by itself, reporting each bare and (FINISHED) at the
/// end.
class WhiskerObj : public engine::Sprite {
public:
    explicit WhiskerObj(CookServices& cook);

    void init(CallBackFunc report);
    void destroy();

private:
    void hear(const engine::Touch& touch);
    void lower(float drop);
    void switchOn();
    void whisk();

    CookServices& _cook;
    engine::Sprite* _whiskSp;
    engine::Clip* _beaters;
    engine::Clip* _switch;
    engine::Clip* _arrow;
    CallBackFunc _report;
    bool _lowered = false;
    int _whiskCnt = 0;
    int _distance = 0; ///< From 0 down to minus the raised angle.
    engine::Scope _scope;
    engine::Scope _touches;
};

} // namespace game
