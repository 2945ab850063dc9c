#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

namespace engine {
class Button;
class Image;
class TextField;
} // namespace engine

namespace game {

class CookServices;

/// An appliance's timer. The player holds its keys until it shows 15:00, presses start, and it counts down at
/// three seconds a frame.
class TimerPanel : public engine::Sprite {
public:
    explicit TimerPanel(CookServices& cook);

    /// Shows the panel at 00:00. It hides itself when the time is up.
    void init(std::function<void()> onStart, std::function<void()> onEnd);
    void destroy();

private:
    void listenTo(const engine::Image& key, int step);
    void repeatKey(int step);
    void offerStart();
    void countDown();
    void setTimer(int seconds);
    void hintAt(engine::Point place);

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
