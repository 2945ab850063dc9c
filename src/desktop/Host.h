#pragma once

#include "desktop/AssetFolder.h"
#include "desktop/BuiltInServer.h"
#include "desktop/DataFolder.h"
#include "desktop/DesktopDevice.h"
#include "desktop/Pacer.h"
#include "desktop/WindowEvents.h"
#include "engine/Runtime.h"
#include "engine/audio/SdlMixer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GlWindow.h"
#include "game/app/Main.h"

#include <future>
#include <thread>

namespace desktop {

/// What the command line says. A server with no address is the built-in one.
struct Options {
    std::string dataDir;
    std::string gameServer;
    std::string uploadServer;
    std::string serverContent;
};

/// The program around the game: it puts together the assets, the data folder, the window, the built-in server and the
/// engine, and keeps them running.
class Host {
public:
    /// Throws `std::runtime_error` with one clear line when the window or the folders cannot be had. Shows the splash,
    /// and begins what takes long to start behind it.
    explicit Host(const Options& options);

    /// Returns when the game has quit or its window was closed. Throws `std::runtime_error` with one clear line when
    /// the sound or the server cannot be had.
    void run();

private:
    /// The built-in server, and the libraries that the sound and the first request open, are made on a thread of
    /// their own, as they take several frames' time on a small machine. The loop turns meanwhile, so that the window
    /// keeps answering.
    void beginStart();
    /// Once they are there: the sound, the server's address and the game's own start.
    void finishStart();
    void draw();
    void rest();
    /// Until the next tick, or through the ticks that would only count, unless input comes first.
    void sleep(Pacer& pacer);

    // Taken down from last to first: the engine closes its connections before the server stops.
    AssetFolder _assets{AssetFolder::standardPath()};
    DataFolder _folder;
    engine::GlWindow _window;
    BuiltInServer _server;
    engine::SdlMixer _mixer;
    DesktopDevice _device;
    engine::Runtime _runtime;
    WindowEvents _events;
    game::Main _game;
    Pacer _pacer{Pacer::Clock::now()};
    Options _options;
    std::future<BuiltInServer> _starting; ///< Until the game has started.
    std::future<engine::Bitmap> _icon;    ///< The window's, likewise.
    bool _checked = false;                ///< The asset folder has been read through.
    bool _woken = false;                  ///< The last sleep ended early.
    // Last, so that they have ended before anything that they hand over goes.
    std::jthread _serverStart;
    std::jthread _libraries;
};

} // namespace desktop
