#pragma once

#include "game/cook/material/TiltDispenser.h"

namespace engine {
class Armature;
}

namespace game {

/// The tray of chocolate chips. Tipped far enough, it throws all its chips out at once and cannot be stopped; it
/// reports once, when they have landed, and counts nothing on the bar.
class ChocoObj : public TiltDispenser {
public:
    explicit ChocoObj(CookServices& cook);

    /// The type is the kind of chocolate, on the tray and in the chips.
    void init(CallBackFunc report, int type = 0);
    void destroy() override;

private:
    void tipped() override;
    void landed();

    std::shared_ptr<engine::Armature> _chips;
    engine::Clip* _tray;
    int _type = 0;
    CallBackFunc _report;
};

} // namespace game
