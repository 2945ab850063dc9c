// Preloaded into a program, this watches it present its frames, writes two figures to a file and ends it. So the game
// is measured as it is shipped. One of two variables names the file:
//   PROBE_FIRST_FRAME  the steady clock in milliseconds and the peak memory, at the first frame
//   PROBE_MINIMISED    the share of one core that the program uses at the title, and then minimised

#include "bench/Memory.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

[[noreturn]] void answer(const char* file, double first, double second) {
    std::ofstream{file} << std::fixed << first << ' ' << second;
    std::_Exit(0);
}

double percentOfACore() {
    constexpr std::chrono::duration<double> SPELL = 2s;
    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(SPELL);
    return 100 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / SPELL.count();
}

void minimiseAtTheTitle(const char* file) {
    std::this_thread::sleep_for(2s);
    const double playing = percentOfACore();
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
    std::this_thread::sleep_for(0.5s);
    answer(file, playing, percentOfACore());
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    glFinish();
    const std::chrono::duration<double, std::milli> now = std::chrono::steady_clock::now().time_since_epoch();
    if (const char* file = std::getenv("PROBE_FIRST_FRAME"))
        answer(file, now.count(), bench::peakMegabytes());
    static const std::jthread watcher{minimiseAtTheTitle, std::getenv("PROBE_MINIMISED")};
}
