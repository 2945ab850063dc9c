#include "engine/render/GlWindow.h"

#include "engine/render/Renderer.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace {

/// How many threads the software rasteriser shares a frame among. See `shareFramesAmongFewThreads`.
constexpr const char* RASTERISER_THREADS = "1";

/// The height that the window's title bar may need.
constexpr int DECORATION = 48;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
}

/// The displays that the environment names, for a message that says which could not be opened.
std::string displaysNamed() {
    std::string named;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"})
        if (const char* display = SDL_getenv(variable); display && display[0] != '\0')
            named += (named.empty() ? "the display " : " nor the display ") + std::string{display} + " that " +
                     variable + " names";
    return named.empty() ? "a display, as DISPLAY is not set" : named;
}

/// A frame of the game's size is drawn in its own time by the software rasteriser with one thread beside the game's:
/// waking as many threads as there are cores and sharing the tiles out among them costs more than they save. A
/// setting that the player made stands. The driver reads it as it starts, before any thread of the game's is about.
void shareFramesAmongFewThreads() {
    static const bool set = setenv("LP_NUM_THREADS", RASTERISER_THREADS, 0) == 0;
    (void)set;
}

std::shared_ptr<void> startVideo(GlWindow::Kind kind) {
    shareFramesAmongFewThreads();
    const bool offscreen = kind == GlWindow::Kind::Offscreen;
    const char* desktops = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // With no display SDL would fall back on drawing where nobody can see. SDL_VIDEODRIVER still has the last word.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : desktops,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    if (offscreen)
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The context comes through the same interface as the one that makes large textures beside the frames, which X's
    // own would leave the graphics thread to make, each taking a frame's time. A setting of the player's stands.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail(offscreen ? "open a display" : "open " + displaysNamed());
    return {nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); }};
}

Size fittedToScreen(Size size) {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return size;
    const float scale = std::min(
        {1.0F, static_cast<float>(room.w) / size.width, static_cast<float>(room.h - DECORATION) / size.height});
    return {std::round(size.width * scale), std::round(size.height * scale)};
}

Size measured(void (*measure)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    measure(window, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace

GlWindow::GlWindow(const std::string& title, Size size, Kind kind) : _video(startVideo(kind)) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    if (kind == Kind::Shown)
        size = fittedToScreen(size);
    _window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.width), static_cast<int>(size.height),
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               SDL_DestroyWindow};
    if (!_window)
        fail("open a window");
    renewContext();
}

GlWindow::~GlWindow() = default;

Size GlWindow::size() const {
    return measured(SDL_GetWindowSize, handle());
}

Size GlWindow::pixelSize() const {
    return measured(SDL_GL_GetDrawableSize, handle());
}

void GlWindow::setIcon(Bitmap icon) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels().data(), icon.width(), icon.height(), 32,
                                           icon.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    SDL_SetWindowIcon(handle(), surface.get());
}

void GlWindow::present() {
    SDL_GL_SwapWindow(handle());
    if (Renderer::contextLost())
        renewContext();
}

void GlWindow::renewContext() {
    _renderer.reset();
    _context.reset();
    SDL_GLContext context = SDL_GL_CreateContext(handle());
    if (!context)
        fail("start OpenGL ES 2");
    _context = {context, SDL_GL_DeleteContext};
    SDL_GL_SetSwapInterval(1);
    _renderer = std::make_unique<Renderer>();
}

} // namespace engine
