// Preloaded into a program, this watches it present its frames, prints two figures and ends it. So the game is
// measured as it is shipped. It prints the steady clock in milliseconds and the peak memory at the first frame or,
// where PROBE_MINIMISED is set, the share of one core that the program uses while it plays and while it is minimised.

#include "bench/Memory.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

[[noreturn]] void answer(double first, double second) {
    std::printf("%f %f\n", first, second);
    std::fflush(stdout);
    std::_Exit(0);
}

double percentOfACore() {
    constexpr std::chrono::duration<double> SPELL = 2s;
    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(SPELL);
    return 100 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / SPELL.count();
}

void minimiseAtTheTitle() {
    std::this_thread::sleep_for(2s);
    const double playing = percentOfACore();
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
    std::this_thread::sleep_for(0.5s);
    answer(playing, percentOfACore());
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    glFinish();
    if (!std::getenv("PROBE_MINIMISED"))
        answer(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(),
               bench::peakMegabytes());
    static const std::jthread watcher{minimiseAtTheTitle};
}
