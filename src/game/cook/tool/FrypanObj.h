#pragma once

#include "game/cook/tool/Vessel.h"

namespace game {

/// The pan in which the syrup is made. Each ingredient is a layer that appears on top of the others when the first
/// of it arrives, and stirring lays the mixed syrup over them all. It only shows what its step tells it.
class FrypanObj : public Vessel {
public:
    enum class ToolAct {
        Water, ///< The value is how much of it is in, from 0 to 1, as it is for the next three.
        Sugar,
        Syrup,
        Pigment,
        WaterMix, ///< The value is one stroke's share of the mixing; the second is its direction, 1 for clockwise.
        Fog,
    };

    explicit FrypanObj(CookServices& cook);

    /// Shows the pan, empty.
    void init();
    void act(ToolAct key, float value = 0, float value2 = 0);

    /// The pan without its handle: where stirring counts.
    [[nodiscard]] const engine::DisplayObject* body() const { return _body; }

private:
    /// True the first time in a run, when the layer comes to the top, transparent.
    bool reveal(engine::DisplayObject& layer);
    void heap(engine::Clip& layer, float scale, int frame);
    void mix(float step);
    void swirl(float direction);

    engine::Clip* _body;
    engine::Sprite* _matSp;
    engine::Clip* _water;
    engine::Clip* _sugar;
    engine::Clip* _syrup;
    engine::Clip* _pigment;
    engine::Clip* _waterMix;
    engine::Sprite* _surface; ///< Flattens the turning eddy into the pan's perspective.
    engine::Clip* _eddy;
};

} // namespace game
