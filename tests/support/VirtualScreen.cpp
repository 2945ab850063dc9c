#include "support/VirtualScreen.h"

#include "engine/core/Time.h"

#include <fstream>
#include <thread>

namespace test {

namespace {

constexpr int WIDTH = 480;
constexpr int HEIGHT = 900;
constexpr int WINDOW_TOP = 50;
constexpr int PIXEL_BYTES = 4;

constexpr int PATCH = 24;
constexpr int TOLERANCE = 12;

} // namespace

VirtualScreen::VirtualScreen()
    : _server({"sh", "-c", R"(exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 "$2" -fbdir "$1" >"$1/display")",
               "sh", _dir.path(), std::to_string(WIDTH) + 'x' + std::to_string(HEIGHT) + "x24"}) {
    // It writes the number of the free display that it found once it is ready.
    while (!(std::ifstream{_dir.path() + "/display"} >> _display)) {
        if (_server.status())
            throw std::runtime_error{"Xvfb did not start"};
        std::this_thread::sleep_for(20ms);
    }
}

std::vector<std::string> VirtualScreen::commandOn(std::vector<std::string> command) const {
    command.insert(command.begin(), {"env", "SDL_VIDEODRIVER=x11", "DISPLAY=:" + _display});
    return command;
}

void VirtualScreen::click(engine::Point at) const {
    const auto x = std::to_string(static_cast<int>(at.x));
    const auto y = std::to_string(static_cast<int>(at.y) + WINDOW_TOP);
    // The pointer goes aside again, since it is drawn into the screen's memory.
    operate({"xdotool", "mousemove", x, y, "click", "1", "mousemove", "1", std::to_string(HEIGHT / 2)});
}

void VirtualScreen::pressEscape() const {
    operate({"xdotool", "key", "Escape"});
}

bool VirtualScreen::focusWindow(const std::string& title) const {
    // A window without a class of its own, as a bare message box is, escapes the search of xdotool.
    const char* focus = R"(window=$(xwininfo -root -tree | grep -F "\"$0\"" | awk '{ print $1; exit }')
                           [ -n "$window" ] && xdotool windowfocus --sync "$window")";
    return Process{commandOn({"sh", "-c", focus, title})}.wait() == 0;
}

void VirtualScreen::operate(std::vector<std::string> command) const {
    if (Process{commandOn(std::move(command))}.wait() != 0)
        throw std::runtime_error{"xdotool failed"};
}

bool VirtualScreen::matches(const engine::Bitmap& picture, engine::Point around) const {
    // The file ends with the screen's rows, each pixel as blue, green, red and a spare byte.
    std::ifstream memory{_dir.path() + "/Xvfb_screen0", std::ios::binary};
    const int left = static_cast<int>(around.x) - PATCH / 2;
    const int top = static_cast<int>(around.y) - PATCH / 2;
    int difference = 0;
    for (int y = top; y < top + PATCH; ++y) {
        memory.seekg(((WINDOW_TOP + y - HEIGHT) * WIDTH + left) * PIXEL_BYTES, std::ios::end);
        for (int x = left; x < left + PATCH; ++x) {
            const auto [red, green, blue, opacity] = picture.at(x, y);
            for (const int expected : {blue, green, red})
                difference += std::abs(memory.get() - expected);
            memory.ignore();
        }
    }
    return difference < TOLERANCE * PATCH * PATCH * 3;
}

} // namespace test
