#pragma once

#include "engine/core/Scope.h"
#include "engine/device/Device.h"
#include "engine/device/Extension.h"

#include <atomic>
#include <map>
#include <optional>

namespace desktop {
class StandIns;
}

namespace test {

/// An extension that notes its calls and gives the answers it was told to. `postStatus` makes it speak.
class FakeExtension : public engine::Extension {
public:
    struct Call {
        std::string name;
        Arguments arguments;
    };

    std::vector<Call> calls;
    std::map<std::string, engine::ExtensionValue, std::less<>> answers;

    engine::ExtensionValue call(std::string_view name, const Arguments& arguments) override;
    /// The arguments of each call of that name.
    [[nodiscard]] std::vector<Arguments> callsOf(std::string_view name) const;
};

/// A phone that does what a test sets and notes what the game asks of it. It outlasts a restart of the game.
class FakeDevice : public engine::Device {
public:
    std::string localeName = "en-US";
    std::string id = "0123456789abcdef";
    /// None for an extension that never answers.
    std::optional<std::string> advertisingId = "00000000-0000-4000-8000-000000000001";

    /// When set, the desktop's sample ads, offerwalls and store take the place of the fake extensions.
    std::shared_ptr<desktop::StandIns> standIns;

    std::vector<std::string> openedUrls;
    bool keptAwake = false;
    bool quitAsked = false;

    /// Any id has an extension, made when it is first asked for.
    FakeExtension& fakeExtension(std::string_view extensionId);

    /// None while no alert is open.
    [[nodiscard]] const engine::Alert* alert() const;
    /// Presses a button of the open alert, counted from 0.
    void choose(std::size_t choice);

    /// The wall time begins at noon in Seoul on 15 June 2026. The harness moves it with game time; a test may add days.
    void passTime(std::chrono::microseconds time) { _microseconds += time.count(); }

    [[nodiscard]] std::string locale() const override { return localeName; }
    /// Safe on the server's threads too.
    [[nodiscard]] engine::WallTime wallTime() const override;
    /// Moves with the wall time.
    [[nodiscard]] std::chrono::milliseconds uptime() const override;
    [[nodiscard]] std::chrono::seconds utcOffset() const override { return 9h; }
    [[nodiscard]] std::string deviceId() override { return id; }
    void requestAdvertisingId(engine::Scope& owner, std::function<void(std::string)> onAnswer) override;
    [[nodiscard]] engine::Extension* extension(std::string_view extensionId) override;
    void showAlert(engine::Scope& owner, engine::Alert alert) override;
    void openUrl(const std::string& url) override;
    void setKeepAwake(bool awake) override { keptAwake = awake; }
    void quit() override { quitAsked = true; }
    bool takeBackKey() override;

private:
    struct OpenAlert : engine::Pending {
        engine::Alert alert;
    };

    std::atomic<std::int64_t> _microseconds = 0;
    std::map<std::string, FakeExtension, std::less<>> _extensions;
    std::shared_ptr<OpenAlert> _alert;
};

} // namespace test
