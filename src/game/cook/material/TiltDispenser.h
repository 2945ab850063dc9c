#pragma once

#include "game/base/Effect.h"
#include "game/cook/material/Dispenser.h"

namespace game {

/// All that tells one tilting dispenser from another. Angles are in degrees; a negative one lowers the left side.
struct Pour {
    int restAngle = 0;
    int pourAngle = -45;
    int units = 100;
    /// Between a unit's leaving the spout and its report.
    engine::Seconds delay{};
    Effect sound = SOUND_WATER_POUR;
    int soundLoops = 1;
    /// Played once more whenever the flow stops, as the last drops fall.
    std::optional<Effect> endSound;
    /// From the first drop to the splash's beginning, and from the flow's end to the splash's last burst.
    engine::Seconds splashAfter = 0.3s;
    engine::Seconds splashEndsAfter = 0.3s;
    /// The bar follows the reports and not the spout, and the last report ends the pour at once.
    bool countsOnLanding = false;
    /// Once it pours, it goes on to the end without the finger.
    bool automatic = false;
    bool splashes = true;
    bool sparkles = true;
    /// The arrow shows again when the finger lifts with something left to pour.
    bool arrowReturns = false;
    /// The touch that was on as the pour ended is still heard: its end lets the last drops fall once more.
    bool hearsTheLastRelease = false;
    engine::Seconds slideTime = 0.3s;
    engine::Seconds destroyAfter = 0.5s;
};

/// A dispenser that is tipped by dragging upwards, a degree for each point. Held at its pouring angle it pours one
/// unit a frame; let go, it swings back and keeps its count.
class TiltDispenser : public Dispenser {
public:
    /// Shows the arrow that says which way to tip it.
    using Dispenser::showGuide;
    void destroy() override;

protected:
    using Dispenser::Dispenser;

    engine::ParticleSystem* addStream(std::string_view description, std::string_view picture, engine::Point spout);
    engine::ParticleSystem* addSplash(std::string_view description, std::string_view picture, engine::Point at);

    /// Slides in, ready for one whole pour.
    void offer(CallBackFunc report, const Pour& pour);

    void startSound(Effect sound, int loops = 1);
    void stopSound();

    /// Runs when the tilt reaches the pouring angle; by default the flow opens at the next frame.
    virtual void tipped();
    /// After each unit that leaves the spout.
    virtual void poured(int /*unit*/) {}

private:
    enum class Flow { Shut, Opening, Running, Ended };

    void onTouch(const engine::Touch& touch) override;
    void onFrame() override;

    void tilt(float rise);
    void release();
    void startFlow();
    void stopFlow(engine::Seconds landsAfter);
    void pourUnit();
    void land(int unit);
    void finish();

    std::vector<engine::ParticleSystem*> _streams;
    engine::ParticleSystem* _splash = nullptr;
    Pour _pour;
    Flow _flow = Flow::Shut;
    int _tilt = 0; ///< From 0 down to the difference between the two angles.
    int _poured = 0;
    bool _sounding = false;
    engine::Scope _splashTiming;
};

} // namespace game
