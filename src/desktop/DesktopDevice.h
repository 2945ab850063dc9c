#pragma once

#include "desktop/Browser.h"
#include "desktop/samples/StandIns.h"
#include "engine/device/Device.h"

#include <optional>

namespace desktop {

/// The phone, played by a Linux desktop. What it shows goes on the running engine's system layer.
class DesktopDevice : public engine::Device {
public:
    explicit DesktopDevice(server::Server* builtIn = nullptr) : _builtIn(builtIn) {}

    /// For a built-in server that starts after the device: before anything of the phone's is asked for.
    void useBuiltIn(server::Server* builtIn) { _builtIn = builtIn; }

    [[nodiscard]] bool quitting() const { return _quitting; }

    /// From LC_ALL, LC_MESSAGES or LANG: "ko_KR.UTF-8" is "ko-KR". Where they name no language it is "en-US".
    [[nodiscard]] std::string locale() const override { return localeName(); }
    /// As "ko-KR", from the environment.
    [[nodiscard]] static std::string localeName();
    [[nodiscard]] engine::WallTime wallTime() const override;
    [[nodiscard]] std::chrono::milliseconds uptime() const override;
    [[nodiscard]] std::chrono::seconds utcOffset() const override;

    /// Both ids are random; nothing is read from the hardware.
    [[nodiscard]] std::string deviceId() override;
    void requestAdvertisingId(engine::Scope& owner, std::function<void(std::string)> onAnswer) override;

    [[nodiscard]] engine::Extension* extension(std::string_view id) override { return standIns().extension(id); }

    void showAlert(engine::Scope& owner, engine::Alert alert) override;
    void openUrl(const std::string& url) override;
    void setKeepAwake(bool awake) override;
    void quit() override { _quitting = true; }
    bool takeBackKey() override { return StandIns::takeBackKey(); }

private:
    StandIns& standIns();

    server::Server* _builtIn;
    std::optional<StandIns> _standIns; ///< Made when first asked for, with the server.
    Browser _browser;
    bool _quitting = false;
    static std::chrono::nanoseconds bootClock();

    std::chrono::nanoseconds _started = bootClock();
};

} // namespace desktop
