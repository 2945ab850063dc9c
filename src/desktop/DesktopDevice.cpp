#include "desktop/DesktopDevice.h"

#include "desktop/system/AlertDialog.h"
#include "desktop/system/Toast.h"
#include "engine/Runtime.h"
#include "game/base/Text.h"

#include <SDL_video.h>
#include <cstdlib>
#include <ctime>
#include <random>

namespace desktop {

namespace {

constexpr game::Text LINK_FAILED{
    .ko = "링크를 열 수 없습니다.", .en = "The link cannot be opened.", .ja = "リンクを開けません。"};

/// Puts a random hexadecimal digit in the place of each x.
std::string randomised(std::string pattern) {
    std::random_device source;
    for (char& character : pattern)
        if (character == 'x')
            character = "0123456789abcdef"[source() % 16];
    return pattern;
}

// The first variable that is set and not empty wins, so LC_ALL overrides LANG.
std::string localeSetting() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && value[0] != '\0')
            return value;
    return "C";
}

} // namespace

std::string DesktopDevice::localeName() {
    const std::string setting = localeSetting();
    // Cuts the encoding and modifier: "de_DE@euro" becomes "de-DE", and "C.UTF-8" becomes "C",
    // hence "en-US".
    std::string name = setting.substr(0, setting.find_first_of(".@"));
    std::replace(name.begin(), name.end(), '_', '-');
    return name == "C" || name == "POSIX" ? "en-US" : name;
}

engine::WallTime DesktopDevice::wallTime() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::nanoseconds DesktopDevice::bootClock() {
    // Unlike the steady clock, it goes on counting while the machine is suspended.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds{now.tv_sec} + std::chrono::nanoseconds{now.tv_nsec};
}

std::chrono::milliseconds DesktopDevice::uptime() const {
    return std::chrono::floor<std::chrono::milliseconds>(bootClock() - _started);
}

// Worked out for the present moment, so it follows daylight saving; east of Greenwich is positive,
// as 32,400 for UTC+9.
std::chrono::seconds DesktopDevice::utcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds{local.tm_gmtoff};
}

std::string DesktopDevice::deviceId() {
    return randomised("xxxxxxxxxxxxxxxx");
}

void DesktopDevice::requestAdvertisingId(engine::Scope& owner, std::function<void(std::string)> onAnswer) {
    // The fixed 4 and 8 mark a random UUID, version 4. Each request draws a new one.
    owner.after(0s, [onAnswer = std::move(onAnswer)] { onAnswer(randomised("xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx")); });
}

void DesktopDevice::showAlert(engine::Scope& owner, engine::Alert alert) {
    Modal::open<AlertDialog>(alert)->closeWith(owner);
}

StandIns& DesktopDevice::standIns() {
    if (!_standIns)
        _standIns.emplace(_builtIn);
    return *_standIns;
}

void DesktopDevice::openUrl(const std::string& url) {
    const auto tell = [] { Toast::show(LINK_FAILED.str()); };
    // `tell` runs at once when nothing takes the link, or later from `_browser` when the opener
    // fails, but not both.
    if (!standIns().openStore(url) && !_browser.open(url, tell))
        tell();
}

void DesktopDevice::setKeepAwake(bool awake) {
    (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

} // namespace desktop
