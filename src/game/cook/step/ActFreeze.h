#pragma once

#include "engine/display/Clip.h"
#include "game/cook/CookStep.h"

#include <array>

namespace game {

class TimerPanel;

/// Freezing: the tray goes into the freezer, the door is closed, the timer set and run, and the tray comes out again.
class ActFreeze : public CookStep {
public:
    explicit ActFreeze(CookServices& cook);

    void init(int kind) override;
    void destroy() override;

private:
    void moveTray(float y);
    void swingDoor(int from, int to);
    void openDoor();

    engine::Sprite* _tray;
    std::array<engine::Clip*, 3> _moulds{};
    engine::Clip* _door;
    TimerPanel* _timer;
};

} // namespace game
