// Opens the game's window on the display that DISPLAY names and ends by saying how its large textures are made: 0
// where they are made on a thread of their own, 3 where the graphics thread must make them, 1 where no window opened.

#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"

#include <cstdio>
#include <exception>

int main() {
    try {
        engine::GlWindow window{"Dorva's Kitchen", {480, 800}, engine::GlWindow::Kind::Shown};
        return window.renderer().makesTexturesAside() ? 0 : 3;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
