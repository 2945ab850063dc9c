#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Extension;
class Scope;

using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The device's own dialog. Any button closes it and then runs its action; the back key only closes it.
struct Alert {
    struct Choice {
        std::string label;
        std::function<void()> action; ///< May be empty.
        bool agrees = false;          ///< Shown in the colour of yes, wherever it stands.
    };

    std::string title;
    std::string message;
    std::vector<Choice> choices; ///< One or two, in the order that they stand.
};

/// The phone, as far as the game can tell. The desktop host stands in for it, and so do the tests.
class Device {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device() = default;

    /// Language and region, as "ko-KR".
    [[nodiscard]] virtual std::string locale() const = 0;
    [[nodiscard]] virtual WallTime wallTime() const = 0;
    /// The run's clock: the time since the application started. It never goes back, and it goes on while the game
    /// stalls, is minimised or the machine sleeps, when game time stands still.
    [[nodiscard]] virtual std::chrono::milliseconds uptime() const = 0;
    /// How far the local time is ahead of the wall time.
    [[nodiscard]] virtual std::chrono::seconds utcOffset() const = 0;

    /// May be empty.
    [[nodiscard]] virtual std::string deviceId() = 0;
    /// The answer comes in a later tick, or never.
    virtual void requestAdvertisingId(Scope& owner, std::function<void(std::string)> onAnswer) = 0;

    /// The native extension of that id, which lasts as long as the device; none when it has no such thing.
    [[nodiscard]] virtual Extension* extension(std::string_view id) = 0;

    /// Clearing the scope takes the alert away.
    virtual void showAlert(Scope& owner, Alert alert) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void setKeepAwake(bool awake) = 0;
    /// Ends the run after this tick.
    virtual void quit() = 0;

    /// What the device shows above the game gets the back key first. Tells whether it was used up.
    virtual bool takeBackKey() = 0;
};

} // namespace engine
