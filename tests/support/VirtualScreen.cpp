/*
 * Runs a private Xvfb server, drives it through xdotool and reads its picture from the frame
 * buffer file that it keeps in a temporary folder. The constructor waits for the display number,
 * which commandOn then puts into the environment of each command. Clicks and pixel reads share the
 * window rectangle, which turns places in the window into places on the screen.
 */
#include "support/VirtualScreen.h"

#include "engine/Runtime.h"
#include "engine/core/Time.h"

#include <cmath>
#include <fstream>
#include <thread>

namespace test {

namespace {

constexpr int PIXEL_BYTES = 4;

constexpr int PATCH = 24;
constexpr int TOLERANCE = 12;

std::string dimensions(engine::Size size, char between) {
    return std::to_string(static_cast<int>(size.width)) + between + std::to_string(static_cast<int>(size.height));
}

} // namespace

// The shell replaces itself with Xvfb, so _server watches the X server and not a shell around it.
// _dir is declared before _server, so the folder is there when the server starts and is removed
// only after _server is destroyed. The window's corner is rounded down to a whole pixel.
VirtualScreen::VirtualScreen(engine::Size size)
    : _size(size), _window{std::floor((size.width - engine::STAGE_SIZE.width) / 2),
                           std::floor((size.height - engine::STAGE_SIZE.height) / 2), engine::STAGE_SIZE.width,
                           engine::STAGE_SIZE.height},
      _server({"sh", "-c", R"(exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 "$2" -fbdir "$1" >"$1/display")",
               "sh", _dir.path(), dimensions(size, 'x') + "x24"}) {
    // It writes the number of the free display that it found once it is ready.
    while (!(std::ifstream{_dir.path() + "/display"} >> _display)) {
        // A server that has ended will never write its number, and the loop would wait for ever.
        if (_server.status())
            throw std::runtime_error{"Xvfb did not start"};
        std::this_thread::sleep_for(20ms);
    }
}

std::vector<std::string> VirtualScreen::commandOn(std::vector<std::string> command) const {
    // The env prefix sets the variables for this one command only, so several screens can be used
    // side by side by one process.
    command.insert(command.begin(), {"env", "SDL_VIDEODRIVER=x11", "DISPLAY=:" + _display});
    return command;
}

void VirtualScreen::click(engine::Point at) const {
    const auto x = std::to_string(static_cast<int>(at.x + _window.x));
    const auto y = std::to_string(static_cast<int>(at.y + _window.y));
    // The pointer goes aside again, since it is drawn into the screen's memory.
    operate({"xdotool", "mousemove", x, y, "click", "1", "mousemove", "1",
             std::to_string(static_cast<int>(_size.height / 2))});
}

void VirtualScreen::pressEscape() const {
    operate({"xdotool", "key", "Escape"});
}

bool VirtualScreen::focusWindow(const std::string& title) const {
    // A window without a class of its own, as a bare message box is, escapes the search of xdotool.
    const char* focus = R"(window=$(xwininfo -root -tree | grep -F "\"$0\"" | awk '{ print $1; exit }')
                           [ -n "$window" ] && xdotool windowfocus --sync "$window")";
    // The title arrives as $0 and is sought as plain text between quotes, so a longer title that
    // merely contains it does not match. The first window found is taken. If there is none, the
    // test for an empty id fails and so does the whole command.
    return Process{commandOn({"sh", "-c", focus, title})}.wait() == 0;
}

void VirtualScreen::operate(std::vector<std::string> command) const {
    if (Process{commandOn(std::move(command))}.wait() != 0)
        throw std::runtime_error{"xdotool failed"};
}

void VirtualScreen::resizeWindow(const std::string& title, engine::Size size) {
    const char* resize = R"(window=$(xwininfo -root -tree | grep -F "\"$0\"" | awk '{ print $1; exit }')
                            [ -n "$window" ] && xdotool windowsize "$window" $1)";
    // The size arrives as one argument, such as "480 900", and $1 stands unquoted so that the
    // shell splits it into width and height.
    operate({"sh", "-c", resize, title, dimensions(size, ' ')});
    // Reached only if the command succeeded, since operate throws otherwise. windowPixels reads
    // this size, while the corner stays as it was.
    _window.width = size.width;
    _window.height = size.height;
}

bool VirtualScreen::matches(const engine::Bitmap& picture, engine::Point around, engine::Point corner) const {
    // The patch reaches from 12 pixels before the place to 11 after it: around x = 100 it covers
    // 88 to 111. The place must lie far enough inside the picture, as nothing here clips the patch
    // to it.
    const int left = static_cast<int>(around.x) - PATCH / 2;
    const int top = static_cast<int>(around.y) - PATCH / 2;
    const engine::Bitmap shown =
        pixels(left + static_cast<int>(corner.x), top + static_cast<int>(corner.y), PATCH, PATCH);
    int difference = 0;
    for (int y = 0; y < PATCH; ++y)
        for (int x = 0; x < PATCH; ++x) {
            const engine::Pixel expected = picture.at(left + x, top + y);
            const engine::Pixel seen = shown.at(x, y);
            difference += std::abs(seen.r - expected.r) + std::abs(seen.g - expected.g) + std::abs(seen.b - expected.b);
        }
    // The mean difference for each colour channel must stay below 12 of 255, so the sum must stay
    // below 12 * 24 * 24 * 3 = 20736.
    return difference < TOLERANCE * PATCH * PATCH * 3;
}

engine::Bitmap VirtualScreen::windowPixels() const {
    return pixels(0, 0, static_cast<int>(_window.width), static_cast<int>(_window.height));
}

engine::Bitmap VirtualScreen::pixels(int left, int top, int width, int height) const {
    // The file ends with the screen's rows, each pixel as blue, green, red and a spare byte.
    std::ifstream memory{_dir.path() + "/Xvfb_screen0", std::ios::binary};
    const int screenWidth = static_cast<int>(_size.width);
    const int screenHeight = static_cast<int>(_size.height);
    engine::Bitmap shown{width, height};
    std::string row(static_cast<std::size_t>(width) * PIXEL_BYTES, '\0');
    for (int y = 0; y < height; ++y) {
        const int screenY = static_cast<int>(_window.y) + top + y;
        // Counting back from the end avoids having to know how long the file's header is. On a
        // screen 480 wide, the last row starts at -480 * 4 = -1920 bytes.
        memory.seekg(((screenY - screenHeight) * screenWidth + static_cast<int>(_window.x) + left) * PIXEL_BYTES,
                     std::ios::end);
        memory.read(row.data(), static_cast<std::streamsize>(row.size()));
        for (int x = 0; x < width; ++x) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(row.data()) + x * PIXEL_BYTES;
            shown.at(x, y) = {bytes[2], bytes[1], bytes[0], 255};
        }
    }
    return shown;
}

} // namespace test
