#pragma once

#include "engine/display/Clip.h"
#include "game/cook/CookStep.h"

#include <array>

namespace game {

class ChangeObj;
class FogAni;
class TimerPanel;

/// Baking in the oven: the door is swiped shut, the timer held up to 15:00 and started, and while it counts down the
/// three pieces on the board take on their baked look. Swiped open again, the oven lets out its steam.
class ActOven : public CookStep {
public:
    explicit ActOven(CookServices& cook);

    /// The candy kind picks the pieces' raw and baked looks.
    void init(int arg) override;
    void destroy() override;

private:
    void swingDoor(int to);
    void bake();
    void openDoor();

    engine::Clip* _door;
    std::array<ChangeObj*, 3> _pieces{};
    TimerPanel* _timer;
    FogAni* _fog;
    /// Of candy, each with a raw and a baked look of its pieces.
    int _kinds = 0;
};

} // namespace game
