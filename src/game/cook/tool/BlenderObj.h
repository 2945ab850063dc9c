#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"

#include <array>

namespace game {

class CookServices;

/// A blender on the bench, with a lid that swings open on its hinge. Fruit dropped into its jar turns into a smooth
/// mix while the blade spins; the blade runs while the mixing goes on, and stops by itself a moment after it pauses.
class BlenderObj : public engine::Sprite {
public:
    enum class ToolAct {
        AddMat, ///< The value is the material's index, 0 to 3.
        Open,
        Close,
        Mix, ///< The value is one tick's share of the mixing.
        Stop,
    };

    static constexpr int MATERIALS = 4;

    explicit BlenderObj(CookServices& cook);

    /// Shows it empty, with its lid shut.
    void init();
    void destroy();
    void act(ToolAct key, float value = 0);

private:
    void mix(float step);
    void stop();
    void turnLid(float degrees);

    CookServices& _cook;
    engine::Clip* _blade;
    engine::Sprite* _contents;
    std::array<engine::Image*, MATERIALS> _mats{};
    engine::Clip* _mix;
    engine::Sprite* _lid;
    engine::Clip* _cap;
    /// Mix ticks so far, so that the last one makes the mix wholly opaque.
    int _ticks = 0;
    engine::Scope _scope;
    engine::Scope _pause;
};

} // namespace game
