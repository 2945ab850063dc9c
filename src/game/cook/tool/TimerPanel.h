#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/cook/Act.h"
#include "game/cook/Guide.h"

namespace engine {
class Button;
class Image;
class TextField;
class TextureAtlas;
} // namespace engine

namespace game {

class CookServices;

/// An appliance's timer. The player holds its keys until it shows 15:00, presses start, and it counts down at
/// three seconds a frame.
class TimerPanel : public engine::Sprite {
public:
    /// The panel's pictures are the appliance's own, from its atlas.
    TimerPanel(CookServices& cook, const engine::TextureAtlas& atlas);

    /// Shows the panel at 00:00, whatever it showed when it was last left. It hides itself when the time is up.
    void init(std::function<void()> onStart, std::function<void()> onEnd);
    void destroy();

    /// The act of setting the timer and running it. `onStart` comes with the press of the start button; the act ends
    /// with a unit on the progress bar when the time is up.
    [[nodiscard]] Act run(std::string_view name, std::function<void()> onStart);

private:
    void listenTo(const engine::Image& key, int step);
    void repeatKey(int step);
    void offerStart();
    void countDown();
    void setTimer(int seconds);
    void hintAt(GuidePlace place);

    CookServices& _cook;
    engine::Image* _minus;
    engine::Image* _plus;
    engine::Button* _start;
    engine::TextField* _display;
    std::function<void()> _onStart;
    std::function<void()> _onEnd;
    int _seconds = 0;
    engine::Scope _repeating;
    engine::Scope _scope;
};

} // namespace game
