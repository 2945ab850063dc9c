#pragma once

#include "game/cook/material/TiltDispenser.h"

namespace game {

/// What is in the kettle.
struct KettleSyrup {
    int frame = 0; ///< The kind of candy.
    /// Of the stream and the splash; without one they stay as they were.
    std::optional<engine::Colour> rgb;
};

/// The kettle of hot syrup. The player tips it to fill a mould, or it pours one dollop by itself.
class KettleObj : public TiltDispenser {
public:
    explicit KettleObj(CookServices& cook);

    /// Slides in for a pour of fifty units. `effect` is the sparkle at its end.
    void init(CallBackFunc report, const KettleSyrup& syrup = {}, bool splash = false, bool effect = true);
    /// Tips at once, pours and fades, without touches, bar or reports. It then waits, unseen, to be destroyed or to
    /// pour again.
    void initAuto(const KettleSyrup& syrup);

private:
    void fill(const KettleSyrup& syrup);

    engine::Clip* _liquid = nullptr;
    engine::ParticleSystem* _stream = nullptr;
    engine::ParticleSystem* _spray = nullptr;
};

} // namespace game
