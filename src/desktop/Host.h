#pragma once

#include "desktop/AssetFolder.h"
#include "desktop/BuiltInServer.h"
#include "desktop/DataFolder.h"
#include "desktop/DesktopDevice.h"
#include "desktop/Pacer.h"
#include "desktop/WindowEvents.h"
#include "engine/Runtime.h"
#include "engine/audio/SdlMixer.h"
#include "engine/render/GlWindow.h"
#include "game/app/Main.h"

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
    /// Throws `std::runtime_error` with one clear line when any of them cannot be had. The splash is shown before the
    /// sound, the server and the game's own start.
    explicit Host(const Options& options);

    /// Returns when the game has quit or its window was closed.
    void run();

private:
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
    bool _checked = false; ///< The asset folder has been read through.
    bool _woken = false;   ///< The last sleep ended early.
};

} // namespace desktop
