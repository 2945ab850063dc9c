#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Bitmap;
class Renderer;

/// A window with an OpenGL ES 2 context and the renderer that belongs to it. One exists at a time.
class GlWindow {
public:
    enum class Kind {
        Shown,     ///< Resizable, and made smaller in proportion if the screen has no room for it.
        Offscreen, ///< Needs no display.
    };

    /// Throws `std::runtime_error` with one clear line when there is no display or no such context.
    GlWindow(const std::string& title, Size size, Kind kind);
    ~GlWindow();

    [[nodiscard]] Renderer& renderer() { return *_renderer; }
    [[nodiscard]] SDL_Window* handle() const { return _window.get(); }
    /// In the units of mouse positions, which on a HiDPI screen are larger than pixels.
    [[nodiscard]] Size size() const;
    [[nodiscard]] Size pixelSize() const;

    void setIcon(Bitmap icon);

    /// Shows what was drawn, and renews the context if the driver has lost it.
    void present();
    /// Replaces the context and the renderer. Textures come back by themselves as they are drawn.
    void renewContext();

private:
    std::shared_ptr<void> _video;
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<void> _context;
    std::unique_ptr<Renderer> _renderer;
};

} // namespace engine
