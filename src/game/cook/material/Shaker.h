#pragma once

#include "game/base/Effect.h"
#include "game/cook/material/Dispenser.h"

namespace game {

/// A dispenser that turns upside down under the finger and follows it. A quick move down and up again is one shake,
/// which throws out a burst of particles; six of them empty it.
class Shaker : public Dispenser {
protected:
    struct Make {
        std::string_view sequence;
        engine::Point pivot;
        engine::Point arrowAt;
        std::string_view description;
        std::string_view picture;
        engine::Point opening; ///< From the body's place, while it is upside down.
        Effect sound;
    };

    Shaker(CookServices& cook, const Make& make);

    /// Slides in, ready for its six shakes.
    void offer(CallBackFunc report, engine::Colour rgb, int frame = 0);

private:
    void onTouch(const engine::Touch& touch) override;
    void onFrame() override;
    void shake();

    engine::Clip* _picture;
    engine::ParticleSystem* _burst = nullptr;
    engine::Point _opening;
    Effect _sound;
    int _shakes = 0;
    /// How far down the latest move went. A finger held still keeps it.
    float _drop = 0;
    /// Frames since the move down, while the move up is awaited.
    std::optional<int> _waited;
};

} // namespace game
