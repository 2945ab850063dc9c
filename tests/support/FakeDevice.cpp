/*
 * Answers the engine from what a test has set, and keeps what was asked for the test to look at.
 * Both clocks read one counter, which stands still until passTime moves it. With standIns set,
 * extensions come from there instead of from the fakes. One alert is held at a time, until choose
 * or the back key finishes it or another takes its place.
 */
#include "support/FakeDevice.h"

#include "desktop/samples/StandIns.h"

#include <stdexcept>

namespace test {

engine::ExtensionValue FakeExtension::call(std::string_view name, const Arguments& arguments) {
    calls.push_back({std::string{name}, arguments});
    const auto answer = answers.find(name);
    // A call without a prepared answer is still noted, and gets an empty value.
    return answer == answers.end() ? engine::ExtensionValue{} : answer->second;
}

std::vector<engine::Extension::Arguments> FakeExtension::callsOf(std::string_view name) const {
    std::vector<Arguments> found;
    for (const Call& call : calls)
        if (call.name == name)
            found.push_back(call.arguments);
    return found;
}

FakeExtension& FakeDevice::fakeExtension(std::string_view extensionId) {
    // Map entries stay where they are when others are added, so a test may keep the reference.
    return _extensions[std::string{extensionId}];
}

engine::WallTime FakeDevice::wallTime() const {
    // 03:00 UTC is 12:00 at the offset of 9 hours that utcOffset gives.
    constexpr auto START = std::chrono::sys_days{2026y / 6 / 15} + 3h;
    return START + std::chrono::floor<std::chrono::milliseconds>(std::chrono::microseconds{_microseconds.load()});
}

std::chrono::milliseconds FakeDevice::uptime() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::microseconds{_microseconds.load()});
}

void FakeDevice::requestAdvertisingId(engine::Scope& owner, std::function<void(std::string)> onAnswer) {
    if (advertisingId)
        owner.after(0s, [answer = *advertisingId, onAnswer = std::move(onAnswer)] { onAnswer(answer); });
}

engine::Extension* FakeDevice::extension(std::string_view extensionId) {
    return standIns ? standIns->extension(extensionId) : &fakeExtension(extensionId);
}

void FakeDevice::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    if (standIns)
        standIns->openStore(url);
}

void FakeDevice::showAlert(engine::Scope& owner, engine::Alert alert) {
    _alert = std::make_shared<OpenAlert>();
    _alert->alert = std::move(alert);
    owner.adopt(_alert);
}

const engine::Alert* FakeDevice::alert() const {
    return _alert && _alert->live() ? &_alert->alert : nullptr;
}

void FakeDevice::choose(std::size_t choice) {
    if (!alert())
        throw std::runtime_error("no alert is open");
    // The action is copied and the alert finished before it runs, because the action may show
    // another alert. That replaces _alert, and finishing afterwards would close the new one. A
    // choice out of range throws here, with the alert still open.
    const auto action = alert()->choices.at(choice).action;
    _alert->finish();
    if (action)
        action();
}

bool FakeDevice::takeBackKey() {
    if (!alert())
        return standIns && desktop::StandIns::takeBackKey();
    // Closes the alert without running the action of any choice.
    _alert->finish();
    return true;
}

} // namespace test
