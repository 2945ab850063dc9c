#pragma once

#include "engine/motion/Tween.h"
#include "game/cook/ani/CookwareAni.h"

namespace game {

/// Steam rising from a vessel.
class FogAni : public CookwareAni {
public:
    static constexpr std::string_view DEFAULT = "fog";
    static constexpr std::string_view RICEPOT = "smoke";

    explicit FogAni(std::string_view kind = DEFAULT)
        : CookwareAni(kind, engine::BlendMode::Screen), _reach(armature().matrix().apply(armature().reach(LOOP))) {}

    /// Fades in; does nothing while it steams.
    void init() {
        if (visible())
            return;
        run();
        // The steam's own opacity stays its owner's, so a fade that is cut short leaves nothing behind.
        armature().setAlpha(0);
        engine::tweenTo(_fade, armature(), 1s, {.alpha = 1});
    }

    void destroy() {
        _fade.clear();
        CookwareAni::destroy();
    }

protected:
    /// Whatever is let go where the steam rises is over its vessel, before the steam first rises as while it does, and
    /// at any moment of its rising: so the drop lands alike on every run.
    [[nodiscard]] const engine::DisplayObject* pick(engine::Point local, Probe probe) const override {
        if (probe == Probe::Drop)
            return _reach.contains(local) ? this : nullptr;
        return CookwareAni::pick(local, probe);
    }

private:
    engine::Rect _reach;
    engine::Scope _fade;
};

} // namespace game
