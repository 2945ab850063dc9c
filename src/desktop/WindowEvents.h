#pragma once

#include "engine/core/Geometry.h"

#include <chrono>
#include <memory>

union SDL_Event;

namespace engine {
class GlWindow;
class Runtime;
} // namespace engine

namespace desktop {

/// Turns what happens to the window into what happens to a phone: the mouse is the finger, Escape is the back key,
/// and a minimised window is an application in the background.
class WindowEvents {
public:
    WindowEvents(engine::GlWindow& window, engine::Runtime& runtime);

    /// Handles all that is waiting.
    void poll();
    /// Sleeps until something is.
    static void wait();
    /// Sleeps until something is, or until that time, and tells whether something is.
    static bool waitUntil(std::chrono::steady_clock::time_point time);

    [[nodiscard]] bool minimised() const { return _minimised != nullptr; }

private:
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void offerKeyboard();
    [[nodiscard]] static engine::Point at(int x, int y);

    engine::GlWindow& _window;
    engine::Runtime& _runtime;
    std::shared_ptr<void> _minimised;
};

} // namespace desktop
