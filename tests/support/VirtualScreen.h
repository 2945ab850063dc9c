#pragma once

#include "engine/render/Bitmap.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace test {

/// An X server of its own with a mouse and a keyboard, on which one window of the stage's size stands in the middle.
/// Places are that window's pixels.
class VirtualScreen {
public:
    explicit VirtualScreen(engine::Size size = {480, 900});

    /// The command, made to run on this screen.
    [[nodiscard]] std::vector<std::string> commandOn(std::vector<std::string> command) const;

    void click(engine::Point at) const;
    void pressEscape() const;
    /// Gives the keyboard to the window with that title, and tells whether there is one.
    [[nodiscard]] bool focusWindow(const std::string& title) const;
    /// Draws the window with that title out to another size, its top left corner staying where it is.
    void resizeWindow(const std::string& title, engine::Size size);
    /// Whether the window looks like the picture around that place of the picture, whose top left corner lies at a
    /// place of the window.
    [[nodiscard]] bool matches(const engine::Bitmap& picture, engine::Point around, engine::Point corner = {}) const;
    /// What the window shows.
    [[nodiscard]] engine::Bitmap windowPixels() const;

private:
    void operate(std::vector<std::string> command) const;
    /// What the screen shows of a rectangle of the window's pixels.
    [[nodiscard]] engine::Bitmap pixels(int left, int top, int width, int height) const;

    engine::Size _size;
    engine::Rect _window;
    TempDir _dir;
    Process _server;
    std::string _display;
};

} // namespace test
