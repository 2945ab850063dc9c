// Preloaded into a program, this watches it present its frames, writes two figures to a file and ends it. So the game
// is measured as it is shipped. One of three variables names the file:
//   PROBE_FIRST_FRAME  the steady clock in milliseconds and the peak memory, at the first frame
//   PROBE_TITLE        the same, at the first frame after the splash
//   PROBE_MINIMISED    the share of one core that the program uses at the title, and then minimised

#include "bench/Memory.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <thread>
#include <vector>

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

/// Tells the title's first frame by what it is not. The splash is one picture over the whole window, which then fades
/// to white, so each of its frames is either all white or the first frame that was not, tinted towards white by one
/// strength throughout. The title is neither. This knows nothing of the game's pictures or timings, and so follows them
/// when they change; reading the frame back costs about a millisecond, which the splash's frames bear alike.
class SplashWatch {
public:
    /// Of the frame in the back buffer, just before it is shown.
    bool isPastTheSplash(SDL_Window* window) {
        readBack(window);
        if (isWhite(_frame))
            return false;
        if (_splash.empty()) {
            _splash = _frame;
            return false;
        }
        return !isTintOfSplash();
    }

private:
    /// Every so many pixels each way; enough that no picture on the title could slip between them.
    static constexpr int STEP = 8;
    static constexpr int TOLERANCE = 12;

    void readBack(SDL_Window* window) {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        _pixels.resize(static_cast<std::size_t>(width) * height * 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
        _frame.clear();
        for (int y = 0; y < height; y += STEP)
            for (int x = 0; x < width; x += STEP)
                for (int channel = 0; channel < 3; ++channel)
                    _frame.push_back(_pixels[(static_cast<std::size_t>(y) * width + x) * 4 + channel]);
    }

    static bool isWhite(const std::vector<int>& frame) {
        return std::ranges::all_of(frame, [](int value) { return value >= 255 - TOLERANCE; });
    }

    [[nodiscard]] bool isTintOfSplash() const {
        if (_frame.size() != _splash.size())
            return false;
        double lifted = 0;
        double room = 0;
        for (std::size_t i = 0; i < _frame.size(); ++i) {
            lifted += _frame[i] - _splash[i];
            room += 255 - _splash[i];
        }
        const double strength = room > 0 ? lifted / room : 0;
        for (std::size_t i = 0; i < _frame.size(); ++i)
            if (std::abs(_frame[i] - (_splash[i] + (255 - _splash[i]) * strength)) > TOLERANCE)
                return false;
        return true;
    }

    std::vector<unsigned char> _pixels;
    std::vector<int> _frame;
    std::vector<int> _splash;
};

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const char* const titleFile = std::getenv("PROBE_TITLE");
    static SplashWatch splash;
    const bool isTitle = titleFile && splash.isPastTheSplash(window);
    swap(window);
    glFinish();
    const std::chrono::duration<double, std::milli> now = std::chrono::steady_clock::now().time_since_epoch();
    if (const char* file = std::getenv("PROBE_FIRST_FRAME"))
        answer(file, now.count(), bench::peakMegabytes());
    if (isTitle)
        answer(titleFile, now.count(), bench::peakMegabytes());
    if (titleFile)
        return;
    static const std::jthread watcher{minimiseAtTheTitle, std::getenv("PROBE_MINIMISED")};
}
