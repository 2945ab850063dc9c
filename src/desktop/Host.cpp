#include "desktop/Host.h"

#include "desktop/Letterbox.h"
#include "desktop/Pacer.h"
#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "engine/net/Http.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <random>
#include <thread>

namespace desktop {

namespace {

/// None, for a game that plays on other servers.
std::optional<server::Settings> builtInServer(const Options& options, const DataFolder& folder,
                                              const AssetFolder& assets) {
    if (!options.gameServer.empty() && !options.uploadServer.empty())
        return std::nullopt;
    return server::Settings{
        .dataDir = folder.path() + "/server", .assetDir = assets.path(), .contentFile = options.serverContent};
}

game::Servers addressesOf(const Options& options, const server::Server* builtIn) {
    const auto orBuiltIn = [builtIn](const std::string& given) { return given.empty() ? builtIn->address() : given; };
    return {orBuiltIn(options.gameServer), orBuiltIn(options.uploadServer)};
}

} // namespace

Host::Host(const Options& options)
    : _folder(options.dataDir), _window("Dorva's Kitchen", engine::STAGE_SIZE, engine::GlWindow::Kind::Shown),
      _runtime({
          .device = _device,
          .mixer = _mixer,
          .renderer = [this]() -> engine::Renderer& { return _window.renderer(); },
          .driverDescription = engine::Renderer::driverDescription(),
          .dataDir = _folder.path(),
          .assetDir = _assets.path(),
          .seed = std::random_device{}(),
          .screen = Letterbox{_window}.screen(),
      }),
      _events(_window, _runtime), _options(options) {
    // The splash is the first frame, and what it hides starts behind it. Game time runs from then, so that the splash
    // is up for its own time and no more.
    draw();
    _pacer = Pacer{Pacer::Clock::now()};
    beginStart();
}

void Host::beginStart() {
    std::promise<BuiltInServer> started;
    _starting = started.get_future();
    // Each thread reads only what it is given. A library is loaded once, by whichever thread comes first.
    _serverStart =
        std::jthread{[started = std::move(started), settings = builtInServer(_options, _folder, _assets)]() mutable {
            try {
                started.set_value(settings ? BuiltInServer{std::move(*settings)} : BuiltInServer{});
            } catch (...) {
                started.set_exception(std::current_exception());
            }
        }};
    std::promise<engine::Bitmap> icon;
    _icon = icon.get_future();
    _libraries = std::jthread{[icon = std::move(icon), file = _assets.path() + "/system/icon.png"]() mutable {
        engine::SdlMixer::prepare();
        try {
            icon.set_value(engine::Texture::pixelsOfFile(file));
        } catch (...) {
            icon.set_exception(std::current_exception());
        }
        engine::Http::prepare();
    }};
}

void Host::finishStart() {
    _server = _starting.get();
    _mixer.open();
    _device.useBuiltIn(_options.uploadServer.empty() ? _server.get() : nullptr);
    _game.start(addressesOf(_options, _server.get()));
    _window.setIcon(_icon.get());
    _server.tellPlayer();
    if (_folder.saveKeptAside())
        game::Main::tellSaveStartedOver();
}

void Host::run() {
    Pacer& pacer = _pacer;
    while (!_device.quitting()) {
        // The ticks that were slept through come before what woke the loop, so input lands on the tick of its time.
        int ticks = pacer.takeTicks(Pacer::Clock::now());
        for (; ticks > 1 && !_device.quitting(); --ticks)
            _runtime.host().tick();
        _events.poll();
        // On the tick of its time, as a tick's own work is.
        const auto ready = [](const auto& future) {
            return future.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
        };
        if (_starting.valid() && ready(_starting) && ready(_icon))
            finishStart();
        for (; ticks > 0 && !_device.quitting(); --ticks)
            _runtime.host().tick();
        if (_events.minimised())
            rest();
        else
            draw();
        _checked = _assets.poll();
        sleep(pacer);
    }
}

void Host::sleep(Pacer& pacer) {
    // Input and replies are taken at the next tick, so until then there is nothing to do; and while the coming ticks
    // would only count game time, nothing until input comes or a delayed call is due. Input that keeps coming, such
    // as a mouse moving over the window, wakes the loop at most once a tick. While the game has yet to start, the loop
    // looks each tick whether it can.
    const auto wake = pacer.rest(_checked && !_woken && !_starting.valid() ? _runtime.host().idleTicks() : 0);
    _woken = false;
    if (wake == pacer.due())
        std::this_thread::sleep_until(wake);
    else
        _woken = WindowEvents::waitUntil(wake);
}

void Host::draw() {
    // A frame that looks as the last one did is neither drawn nor swapped, so a screen at rest costs only its ticks.
    if (_runtime.host().compositor().show(_window.pixelSize()))
        _window.present();
}

void Host::rest() {
    // The game has to hear that it was put away before its time stands still.
    _runtime.host().tick();
    while (_events.minimised() && !_device.quitting()) {
        WindowEvents::wait();
        _events.poll();
    }
}

} // namespace desktop
