#pragma once

#include "engine/motion/Tween.h"
#include "game/cook/ani/CookwareAni.h"

namespace game {

/// Steam rising from a vessel.
class FogAni : public CookwareAni {
public:
    static constexpr std::string_view DEFAULT = "fog";
    static constexpr std::string_view RICEPOT = "smoke";

    explicit FogAni(std::string_view kind = DEFAULT) : CookwareAni(kind, engine::BlendMode::Screen) {}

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

private:
    engine::Scope _fade;
};

} // namespace game
