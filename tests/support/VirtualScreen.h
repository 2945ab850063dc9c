#pragma once

#include "engine/render/Bitmap.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace test {

/// An X server of its own with a mouse and a keyboard, on which one window of the stage's size stands in the middle.
/// Places are that window's pixels.
class VirtualScreen {
public:
    VirtualScreen();

    /// The command, made to run on this screen.
    [[nodiscard]] std::vector<std::string> commandOn(std::vector<std::string> command) const;

    void click(engine::Point at) const;
    void pressEscape() const;
    /// Gives the keyboard to the window with that title, and tells whether there is one.
    [[nodiscard]] bool focusWindow(const std::string& title) const;
    /// Whether the window looks like the picture around that place.
    [[nodiscard]] bool matches(const engine::Bitmap& picture, engine::Point around) const;

private:
    void operate(std::vector<std::string> command) const;

    TempDir _dir;
    Process _server;
    std::string _display;
};

} // namespace test
